#include "features/questions/QuestionList.h"

namespace vz {
namespace {

QVariantList questionsOf(const Ref<DynamicInspectionTemplate>& questionTemplate)
{
    QVariantList questions;
    for (const Ref<DynamicQuestion>& question : questionTemplate->questions())
        questions.append(QVariant::fromValue(question));
    return questions;
}

} // namespace

QuestionList::QuestionList(QQuickItem* parent)
    : QQuickItem(parent), m_templates{{"heading", &DynamicInspectionTemplate::headingTextSingleLine},
                                      {"questions", questionsOf}}
{}

void QuestionList::setTemplates(const RefList<DynamicInspectionTemplate>& templates)
{
    m_answerChanges.clear();
    m_templates.setRows({});
    for (const auto& questionTemplate : templates) {
        if (!questionTemplate->questions().isEmpty())
            m_templates.append(questionTemplate);
        // Only now, because an editor turns an absent answer into an empty one, which is no change by the user.
        for (const auto& question : questionTemplate->questions())
            m_answerChanges.push_back(question->observe("answer"_L1, [this] { emit answerChanged(); }));
    }
}

} // namespace vz
