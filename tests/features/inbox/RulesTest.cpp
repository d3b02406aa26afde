/*
 * Checks the rules by which inbox rows are titled, dated, marked, filtered and searched, without a
 * server or a window. Messages and drop-down data are built by hand, and several results are often
 * joined into one text so that a whole series is compared at once. Dates and texts depend on the
 * fixture's clock and device, and after a change of language VZResourceManager::updateLocale() has
 * to run.
 */
#include "features/messages/MessageRows.h"
#include "features/workorders/inbox/MessageFilter.h"
#include "features/workorders/inbox/SearchCriteria.h"
#include "model/VZResourceManager.h"
#include "support/Fixture.h"
#include "ui/theme/Texts.h"

namespace vz::test {
namespace {

using InboxRules = Fixture;

Ref<Message> messageAbout(const QString& subject, const QString& location = {})
{
    auto message = make<Message>();
    message->setSubject(subject);
    message->setServiceLocationName(location);
    return message;
}

TEST_F(InboxRules, ARowNamesABlankSubjectAndShowsTheTimeOnlyForToday)
{
    const auto message = messageAbout(u"  "_s);
    // Two spaces count as blank, and a message without a date gets an empty text.
    EXPECT_EQ(titleOf(*message), u"(No subject)"_s);
    EXPECT_TRUE(dateTextOf(*message).isEmpty());

    const QDateTime lateToday(clock.now().date(), QTime(23, 50), Qt::UTC);
    // At three hours ahead, 23:50 reads as 02:50 on the next day. The row goes by the moment and
    // not by the date as written, so this is still today and shows 23:50.
    message->setDate(lateToday.toOffsetFromUtc(3 * 3600));
    EXPECT_EQ(dateTextOf(*message), Texts::shortTime(lateToday));
    message->setDate(lateToday.addDays(-1));
    EXPECT_EQ(dateTextOf(*message), Texts::shortDate(lateToday.addDays(-1)));
}

TEST_F(InboxRules, TheMarkerGoesByTheStatusOnTheReadersSide)
{
    // Lists the markers for the statuses 1 to 5 in order: "new,,updated,," means new for 1,
    // updated for 3 and none for the others.
    const auto markersOf = [](bool isClient, bool isSent) {
        QStringList markers;
        for (const char* statusID : {"1", "2", "3", "4", "5"}) {
            const auto status = make<Type>();
            status->setId(QString::fromLatin1(statusID));
            Message message;
            message.setSentToServiceProvider(isSent);
            isClient ? message.setClientMessageStatusType(status) : message.setServiceProviderMessageStatusType(status);
            // The status was set for one side only, so a reader on the other side sees no marker.
            EXPECT_TRUE(markerOf(message, !isClient).isEmpty());
            markers.append(markerOf(message, isClient));
        }
        return markers.join(u',');
    };
    EXPECT_EQ(markersOf(false, true), u"new,,updated,,"_s);
    EXPECT_EQ(markersOf(true, true), u"new,,updated,,"_s);
    // For a client's message that is not sent, 1, 2 and 4 become unsent, while 3 stays updated and
    // 5 stays without a marker.
    EXPECT_EQ(markersOf(true, false), u"unsent,unsent,updated,unsent,"_s);
}

TEST_F(InboxRules, TheFilterLooksForAPartOfANameOrInQuotesForAWholeOne)
{
    const auto leak = messageAbout(u"Leak"_s, u"Élan 5\" Plaza"_s);
    // A quote at either end asks for a whole name, and then the first and last characters are cut,
    // whatever they are: "leaks with one quote in front leaves leak, and so does xleak with one
    // behind. A lone quote passes, as the location has one in it. Case does not matter, even for
    // an accented letter.
    const std::pair<const char*, bool> cases[]{
        {"", true},         {"EA", true},      {"éLAN", true},    {"leaks", false}, {"\"leak\"", true},
        {"\"lea\"", false}, {"\"leaks", true}, {"xleak\"", true}, {"\"", true},     {"\"\"", false},
    };
    for (const auto& [text, passes] : cases)
        EXPECT_EQ(MessageFilter(QString::fromUtf8(text))(leak), passes) << text;
    // Two quotes ask for a name that is empty as a whole. Above both names have text, so it fails;
    // here the location is empty, so it passes.
    EXPECT_TRUE(MessageFilter(u"\"\""_s)(messageAbout(u"Nowhere"_s)));
}

TEST_F(InboxRules, AClientChoosesFromFewerListsAndOnlyFromStatusesThatHaveAText)
{
    const auto item = [](const QString& name, const QString& member, const Value& value) {
        return Value(Object::create({{u"name"_s, name}, {member, value}}));
    };
    // Of the three statuses the first has a key without a text and the second has no name, which
    // leaves Filed. The clients are there to be passed over, since a client is not offered that
    // list.
    const Value dropdowns = Object::create({
        {u"clients"_s, List<Value>{item(u"Meridian"_s, u"value"_s, u"201"_s)}},
        {u"clientMessageStatusTypes"_s, List<Value>{item(u"no.such.key"_s, u"id"_s, 1), item({}, u"id"_s, 2),
                                                    item(u"messagestatustype.Filed"_s, u"id"_s, 4)}},
    });
    SearchCriteria criteria;
    criteria.offer(dropdowns, true);
    QStringList offered;
    for (const auto& list : criteria.choiceLists())
        offered.append(list.name + u':' + list.labels.mid(1).join(u','));
    EXPECT_EQ(offered.join(u' '),
              u"serviceLocationID: lastUpdatedByID: WOStatusID: dialogStatusID:Filed messageTypeID:"_s);

    // Choice 1 is the first after that label, so it leads to the id 4, sent as text although it
    // was offered as a number. clientID is sent too, but empty, as a client has no such list.
    criteria.choose(u"dialogStatusID"_s, 1);
    const auto parameters = criteria.parameters(false, {}, u"1"_s);
    EXPECT_EQ(parameters->value(u"dialogStatusID"), Value(u"4"_s));
    EXPECT_EQ(parameters->value(u"clientID"), Value(u""_s));
}

TEST_F(InboxRules, TheFirstChoiceOfEachListAgreesWithItsNoun)
{
    device.languageCode = u"es"_s;
    VZResourceManager::updateLocale();
    SearchCriteria criteria;
    criteria.offer(Object::create({}), false);
    // The labels were made by offer() while Spanish was set, and going back to English before they
    // are read does not change them.
    device.languageCode = u"en-US"_s;
    VZResourceManager::updateLocale();
    QStringList offered;
    for (const auto& list : criteria.choiceLists())
        offered.append(list.labels.join(u','));
    // Even without data each of the eight lists has its first label. The second and the last two
    // have feminine nouns in Spanish, hence Todas.
    EXPECT_EQ(offered.join(u'|'), u"Cualquiera / Todos|Cualquiera / Todas|Cualquiera / Todos|Cualquiera / Todos|"
                                  "Cualquiera / Todos|Cualquiera / Todos|Cualquiera / Todas|Cualquiera / Todas"_s);
}

} // namespace
} // namespace vz::test
