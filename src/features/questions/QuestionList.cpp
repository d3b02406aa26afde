/*
 * Supplies the rows from which the question editors are built, and tracks which questions are
 * marked as holding up the form. markUnanswered() makes the set of marks anew; later changes
 * arrive in takeChange(), which can only take marks away. Marks are kept by ids and not by record,
 * so setTemplates() can carry them over to reloaded records.
 */
#include "features/questions/QuestionList.h"

#include "features/questions/QuestionDisplay.h"

namespace vz {
namespace {

QVariantList questionsOf(const Ref<DynamicInspectionTemplate>& questionTemplate)
{
    QVariantList questions;
    for (const Ref<DynamicQuestion>& question : questionTemplate->questions())
        questions.append(QVariant::fromValue(question));
    return questions;
}

// Searches the item tree depth first, but does not look inside an editor once it is found.
void collectDisplays(QQuickItem& item, QList<QuestionDisplay*>& displays)
{
    for (QQuickItem* child : item.childItems()) {
        if (auto* display = qobject_cast<QuestionDisplay*>(child))
            displays.append(display);
        else
            collectDisplays(*child, displays);
    }
}

} // namespace

QuestionList::QuestionList(QQuickItem* parent)
    : QQuickItem(parent), m_templates{{"heading", &DynamicInspectionTemplate::headingLines}, {"questions", questionsOf}}
{}

void QuestionList::setTemplates(const RefList<DynamicInspectionTemplate>& templates)
{
    // The subscriptions and the bare pointers in m_keys belong to the previous records, so they go
    // before the rows are replaced.
    m_answerChanges.clear();
    m_keys.clear();
    m_templates.setRows({});
    std::set<Key> stillMarked;
    for (const auto& questionTemplate : templates) {
        if (!questionTemplate->questions().isEmpty())
            m_templates.append(questionTemplate);
        // Only now, because an editor turns an absent answer into an empty one, which is no change by the user.
        for (const auto& question : questionTemplate->questions()) {
            const Key key{questionTemplate->id(), question->id()};
            m_keys.emplace(question.get(), key);
            if (m_marked.contains(key) && refusesForm(*question))
                stillMarked.insert(key);
            m_answerChanges.push_back(question->observe(
                [this, key, record = question.get()](const FieldChange& change) { takeChange(key, *record, change); }));
        }
    }
    // A mark is dropped here if its question is no longer in the templates or no longer refuses
    // the form.
    m_marked = std::move(stillMarked);
    if (!m_marked.empty())
        showMarks();
}

void QuestionList::markUnanswered()
{
    m_marked.clear();
    for (const auto& [question, key] : m_keys) {
        if (refusesForm(*question))
            m_marked.insert(key);
    }
    showMarks();
}

void QuestionList::takeChange(const Key& key, const DynamicQuestion& question, const FieldChange& change)
{
    if (!m_marked.empty() && m_marked.contains(key) && !refusesForm(question)) {
        m_marked.erase(key);
        showMarks();
    }
    // A change of another field, such as the validity, can clear a mark above but is not announced
    // as a new answer.
    if (change.field == "answer"_L1)
        emit answerChanged();
}

void QuestionList::showMarks()
{
    QList<QuestionDisplay*> displays;
    collectDisplays(*this, displays);
    // Visits the unmarked editors too, since this is also how a mark is taken off the screen.
    for (QuestionDisplay* display : displays) {
        const auto key = m_keys.find(display->record().get());
        display->setMissing(key != m_keys.end() && m_marked.contains(key->second));
    }
}

} // namespace vz
