/*
 * Adds the tabs that the user's roles allow and hands each its data. The message tab always
 * exists; the pointers to the other two stay null without the role, and the methods test for that.
 * The thread and the general data go through give(), which reuses a view that is there, whereas
 * the custom tab gets a new view each time, unless hasUnsavedAnswers() forbids it.
 */
#include "features/workorders/details/MessageTabs.h"

#include "features/workorders/details/DetailRoutes.h"
#include "features/workorders/details/MessageFacts.h"
#include "shell/Routes.h"
#include "ui/navigation/TabbedViewNavigator.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

/// A tab creates its view when it is first selected.
template <typename Data>
void give(ViewNavigator& tab, Route<Data> route, Data data)
{
    // An existing view takes the new data and stays in place; only a tab without one gets a new
    // destination.
    if (View* view = tab.findView<View>())
        view->setViewData(route, std::move(data));
    else
        tab.replaceAll({route(std::move(data))});
}

} // namespace

MessageTabs::MessageTabs(TabbedViewNavigator& tabs) : m_tabs(tabs)
{
    const auto add = [&tabs](const QString& name, const QString& labelKey, Destination firstView) {
        return &tabs.addTab({name, Texts::upper(labelKey), {}}, std::move(firstView));
    };
    m_messageTab = add(u"messageTab"_s, u"air.prompt.TabMessage"_s, routes::messageThread());
    if (signedInUser().hasWOGeneralRole())
        m_generalTab = add(u"generalTab"_s, u"air.prompt.TabGeneral"_s, routes::messageGeneral());
    if (signedInUser().hasWOCustomViewRole())
        m_customTab = add(u"customTab"_s, u"air.prompt.TabCustom"_s, routes::workOrderViewOnlyCustomQuestions());
    // Removes the view that the custom tab was added with, which has no questions to show yet.
    clearQuestions();
    // With the message tab alone there is nothing to switch between, so the bar is hidden.
    tabs.setTabBarVisible(m_generalTab || m_customTab, false);
}

void MessageTabs::showThreadAndGeneral(const Ref<Message>& message, const RefList<Priority>& priorities, bool readOnly)
{
    give(*m_messageTab, routes::messageThread, message);
    if (m_generalTab) {
        const auto bundle = make<MessageBundle>(message, priorities);
        bundle->setReadOnly(readOnly);
        give(*m_generalTab, routes::messageGeneral, bundle);
    }
}

void MessageTabs::showQuestions(const QString& messageID, const RefList<DynamicInspectionTemplate>& templates,
                                bool editable)
{
    if (!m_customTab || hasUnsavedAnswers())
        return;
    if (editable)
        return m_customTab->replaceAll({routes::workOrderCustomQuestions({messageID, templates})});
    // This changes the passed questions themselves, so the caller's list is in display form
    // afterwards. The editable view above has to get them unconverted.
    forEachQuestion(templates, &DynamicQuestion::convertAnswersForDisplay);
    m_customTab->replaceAll({routes::workOrderViewOnlyCustomQuestions(templates)});
}

void MessageTabs::clearQuestions()
{
    if (m_customTab)
        m_customTab->replaceAll({});
}

bool MessageTabs::askAboutUnsavedAnswers()
{
    if (!hasUnsavedAnswers())
        return false;
    // The tab is brought forward first, so that the question appears with the answers it is about.
    // The view below cannot be null, since hasUnsavedAnswers() has just found it.
    m_tabs.select(*m_customTab);
    m_customTab->findView<View>()->goBack();
    return true;
}

bool MessageTabs::hasUnsavedAnswers() const
{
    const View* view = m_customTab ? m_customTab->findView<View>() : nullptr;
    // A view without a `dirty` property yields an invalid QVariant, which reads as false.
    return view && view->property("dirty").toBool();
}

} // namespace vz
