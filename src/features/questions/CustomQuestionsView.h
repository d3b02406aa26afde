#pragma once

#include "model/questions/DynamicInspectionTemplate.h"
#include "ui/navigation/View.h"

namespace vz {

class QuestionList;

/// The Questions tab of the inspection in progress. The screen of a subclass declares QuestionCards too.
class CustomQuestionsView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
public:
    using View::View;

    void goBack() override;

protected:
    void initialize() override;
    void activate() override;

    /// Called once, at the first activation.
    virtual void loadCustomQuestions();
    virtual void displayCustomQuestions(const RefList<DynamicInspectionTemplate>& templates);

    bool isLoaded() const { return m_loaded; }
    QuestionList& questionList() const;

private:
    bool m_loaded = false;
};

} // namespace vz
