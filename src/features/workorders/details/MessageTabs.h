#pragma once

#include "model/workorders/Message.h"

namespace vz {

class TabbedViewNavigator;
class View;
class ViewNavigator;

/// The tabs of the work-order page that the signed-in user has a right to, and what each of them shows.
class MessageTabs {
public:
    explicit MessageTabs(TabbedViewNavigator& tabs);

    /// Without a work order both are emptied.
    void showThreadAndGeneral(const Ref<Message>& message, const RefList<Priority>& priorities, bool readOnly);

    /// Takes answers in storage form. Does nothing while the tab has answers that are not saved.
    void showQuestions(const QString& messageID, const RefList<DynamicInspectionTemplate>& templates, bool editable);
    void clearQuestions();
    /// If there are unsaved answers, has their view ask whether to leave them, and returns true.
    bool askAboutUnsavedAnswers();

private:
    bool hasUnsavedAnswers() const;

    TabbedViewNavigator& m_tabs;
    ViewNavigator* m_messageTab;
    ViewNavigator* m_generalTab = nullptr;
    ViewNavigator* m_customTab = nullptr;
};

} // namespace vz
