#pragma once

#include "model/questions/DynamicInspectionTemplate.h"
#include "ui/models/RowModel.h"

#include <QQuickItem>

#include <map>
#include <set>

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

    /// Marks each question that keeps the form from being sent now: a required one without an acceptable answer, or
    /// one whose answer was refused. A mark goes once its question no longer does, and stays while it does, also when
    /// the editors are built anew for the same question. No mark is added until the next call.
    void markUnanswered();

signals:
    /// The answer of a question that is shown has got another value.
    void answerChanged();

private:
    /// A template's id and a question's id, which hold across reloads of the records.
    using Key = std::pair<QString, int>;

    void takeChange(const Key& key, const DynamicQuestion& question, const FieldChange& change);
    void showMarks();

    RowModel<Ref<DynamicInspectionTemplate>> m_templates;
    std::vector<Subscription> m_answerChanges;
    std::map<const DynamicQuestion*, Key> m_keys;
    std::set<Key> m_marked;
};

} // namespace vz
