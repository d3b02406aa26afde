/*
 * Runs DivisionUpline::apply on a list of persons and checks whom it selects and locks. A chosen
 * person forces those in the divisions above, found by following the parent IDs.
 */
#include "features/workorders/compose/DivisionUpline.h"

#include "platform/Literals.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

Ref<MessagePerson> personOf(const QString& divisionID, const QString& parentID)
{
    const auto person = make<MessagePerson>();
    person->setPosition(make<Position>());
    person->position()->setDivision(make<Division>());
    person->position()->division()->setId(divisionID);
    person->position()->division()->setParentDivisionID(parentID);
    return person;
}

/// "L" for locked, "x" for selected and "-" for neither.
std::string afterTheRule(const std::vector<Ref<MessagePerson>>& persons)
{
    // The rule changes the persons themselves, so a second call starts from the locks that the
    // first one set.
    DivisionUpline::apply(persons);
    std::string states;
    for (const auto& person : persons)
        states += !person->selected() ? '-' : person->enabled() ? 'x' : 'L';
    return states;
}

TEST(DivisionUpline, ForcesAndReleasesThoseAboveWhoStandEarlier)
{
    // Division 3 leads to 2 and that to 1, so the persons third and fourth in the list are locked.
    // The last also belongs to 2 but stands after the chosen one and stays free. The first two,
    // without a position or a division ID, are passed over.
    const auto chosen = personOf(u"3"_s, u"2"_s);
    const std::vector persons{make<MessagePerson>(),    personOf({}, {}), personOf(u"1"_s, {}),
                              personOf(u"2"_s, u"1"_s), chosen,           personOf(u"2"_s, u"1"_s)};
    chosen->setSelected(true);
    EXPECT_EQ(afterTheRule(persons), "--LLx-");
    chosen->setSelected(false);
    EXPECT_EQ(afterTheRule(persons), "------");
}

} // namespace
} // namespace vz::test
