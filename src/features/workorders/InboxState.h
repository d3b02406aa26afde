#pragma once

#include <QObject>

namespace vz {

/// What the work-order screens tell the inbox. It lasts while one person is signed in, and so do its children.
class InboxState : public QObject {
public:
    static InboxState& current();

    /// The rows are to come from the stored result of the last advanced search, from the inbox's next activation on.
    void enableAdvancedSearch();
    void leaveAdvancedSearch();

    /// Set by whoever has made the inbox stale. The inbox refreshes at its next activation.
    bool needsRefresh = false;
    bool advancedSearch = false;
    bool hasLoadedAdvancedSearchIDs = false;

private:
    InboxState();
};

} // namespace vz
