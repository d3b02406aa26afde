#pragma once

#include "platform/records/Object.h"

#include <QStringList>

#include <vector>

namespace vz {

/// What the advanced search asks the server for. Boxes and choice lists go by the names of their parameters.
class SearchCriteria {
public:
    struct Box {
        QString name;
        QString label;
    };

    /// The first choice is "any", whose value is "".
    struct ChoiceList {
        QString name;
        QString title;
        QStringList labels;
        QStringList values;
    };

    /// Where the text is looked for, and where the work orders come from. All start ticked.
    static std::vector<Box> textBoxes();
    static std::vector<Box> originBoxes();

    /// Takes the lists that this kind of user chooses from out of the server's answer.
    void offer(const Value& dropdowns, bool isClient);
    const std::vector<ChoiceList>& choiceLists() const { return m_choiceLists; }

    void tick(const QString& box, bool isTicked);
    void choose(const QString& choiceList, int index);

    Ref<Object> parameters(bool searchHistory, const QString& searchText, const QString& dateSortType) const;

private:
    std::vector<ChoiceList> m_choiceLists;
    Map<bool> m_ticks;
    Map<QString> m_chosen;
};

} // namespace vz
