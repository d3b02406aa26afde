/*
 * Translates answers between their upload form, such as "12:4,7", and the records that questions
 * carry. Reading checks every form against the templates and keeps the text behind the prefix; the
 * other functions turn that text into records on copies of the templates. Both ways go through
 * recordsOf, so an answer that was accepted can be shown again as long as the question keeps its
 * choices.
 */
#include "devserver/world/Answers.h"

#include "devserver/Request.h"
#include "platform/records/DeepCopy.h"

#include <algorithm>

namespace vz::dev {

namespace {

RefList<DynamicAnswer> recordsOf(const DynamicQuestion& question, const QString& answer)
{
    const RefList<DynamicAnswer> records;
    // A choice is split at the commas: "4,7" gives two records with the order ids 1 and 2. Typed
    // text stays whole, so "Clean, dry" is one record.
    for (const QString& part : question.isChoice() ? answer.split(u',') : QStringList{answer}) {
        const auto record = make<DynamicAnswer>();
        record->setQuestionID(question.id());
        record->setOrderID(records.size() + 1);
        if (question.isChoice()) {
            const auto choice = question.possibleAnswers().find([&](const auto& each) { return each->id() == part; });
            // An id that is not among the possible answers rejects the whole answer.
            if (!choice)
                throw BadRequest{u"question %1 has no choice \"%2\""_s.arg(question.id()).arg(part)};
            record->setSelectedID(part);
            record->setSelectedPrompt(choice->prompt());
        } else {
            record->setAnswerText(part);
        }
        records.append(record);
    }
    return records;
}

/// Takes the question's form out of `forms`, and gives the answer in it.
QString takeAnswer(QStringList& forms, const DynamicQuestion& question)
{
    // A choice question 12 looks for "12:", a typed one for "l12:". A form of the wrong kind is
    // therefore not found and stays in the list.
    const QString prefix = (question.isChoice() ? u"%1:"_s : u"l%1:"_s).arg(question.id());
    const auto form = std::ranges::find_if(forms, [&](const QString& each) { return each.startsWith(prefix); });
    // The form is removed once used, which lets readAnswers recognise the leftovers.
    return form != forms.end() ? forms.takeAt(form - forms.begin()).mid(prefix.size()) : QString();
}

} // namespace

Answers readAnswers(const QStringList& uploadForms, const RefList<DynamicInspectionTemplate>& templates)
{
    QStringList forms = uploadForms;
    Answers answers;
    for (const auto& questions : templates) {
        for (const auto& question : questions->questions()) {
            const QString answer = takeAnswer(forms, *question);
            // The records are built only for the check, since recordsOf throws for an unknown
            // choice; what is stored is the text. An empty answer such as "12:" is used up and
            // left out, or rejected if the question is required.
            if (!answer.isEmpty() && !recordsOf(*question, answer).isEmpty())
                answers.insert(question->id(), answer);
            else if (question->required())
                throw BadRequest{u"question %1 is required"_s.arg(question->id())};
        }
    }
    // What is left belongs to no question, has the wrong prefix or repeats an answer: with "12:4"
    // and "12:7" for a question asked once, the second one ends up here.
    if (!forms.isEmpty())
        throw BadRequest{u"\"%1\" answers no question that was asked"_s.arg(forms.first())};
    return answers;
}

RefList<DynamicInspectionTemplate> withAnswers(const RefList<DynamicInspectionTemplate>& templates,
                                               const Answers& answers)
{
    // The templates are shared with the rest of the server, so answers may be set only on a deep
    // copy.
    const auto copies = deepCopy(templates).to<RefList<DynamicInspectionTemplate>>();
    for (const auto& copy : copies) {
        for (const auto& question : copy->questions()) {
            if (answers.contains(question->id()))
                question->setAnswers(recordsOf(*question, answers[question->id()]));
        }
    }
    return copies;
}

RefList<DynamicInspectionTemplate> answeredOf(const RefList<DynamicInspectionTemplate>& templates,
                                              const Answers& answers)
{
    const RefList<DynamicInspectionTemplate> answered;
    for (const auto& copy : withAnswers(templates, answers)) {
        auto questions = copy->questions().toQList();
        // Questions can be removed here because withAnswers has already made copies. A template
        // that has no question left is dropped as a whole.
        questions.removeIf([](const auto& question) { return question->answers().isEmpty(); });
        copy->questions().assign(questions);
        if (!questions.isEmpty())
            answered.append(copy);
    }
    return answered;
}

} // namespace vz::dev
