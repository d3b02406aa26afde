#pragma once

namespace vz {
class WriteTransaction;
}

namespace vz::schema {

struct MigrationOutcome {
    /// The stored locations lack data that only a full download brings.
    bool needsSLUpdate = false;
};

/// Brings the store of any earlier version to the current shape. The store has no version number: each step looks at
/// the tables and acts only where they lack what it brings.
MigrationOutcome migrate(WriteTransaction& transaction);

} // namespace vz::schema
