#pragma once

#include "model/questions/DynamicInspectionTemplate.h"
#include "ui/models/RowModel.h"

#include <QQuickItem>

namespace vz {

/// The editors of some templates' questions. It has two skins: QuestionCards fills a page, and QuestionBlocks stands
/// in a form. The answers live in the questions; see areAnswersAcceptable().
class QuestionList : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Roles: `heading`, and `questions`, each of which is for a QuestionDisplay.
    Q_PROPERTY(vz::ListModel* templates READ templates CONSTANT)
public:
    explicit QuestionList(QQuickItem* parent = nullptr);

    /// Builds all editors anew from the answers as they are now. A template without questions is left out.
    void setTemplates(const RefList<DynamicInspectionTemplate>& templates);
    ListModel* templates() { return &m_templates; }

signals:
    /// The answer of a question that is shown has got another value.
    void answerChanged();

private:
    RowModel<Ref<DynamicInspectionTemplate>> m_templates;
    std::vector<Subscription> m_answerChanges;
};

} // namespace vz
