#pragma once

namespace vz {

class Inspection;

enum class UnratedChoice { None, RequiredRatings, Services };

/// What the user must still decide about unrated items before the inspection can go. One that the server has seen
/// needs nothing more.
UnratedChoice missingUnratedChoice(const Inspection& inspection);

} // namespace vz
