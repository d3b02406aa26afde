/*
 * Tests the records around work orders: due dates, thread entries, inbox settings, attachments and
 * push configurations. Most tests set a few fields and read what the record makes of them. The
 * overdue test relies on the clock of the fixture, and the attachment test writes real files to
 * the data folder of its device.
 */
#include "model/workorders/Attachment.h"
#include "model/workorders/DueDate.h"
#include "model/workorders/InboxSettings.h"
#include "model/workorders/Message.h"
#include "model/workorders/PushNotificationConfiguration.h"
#include "support/Fixture.h"

#include <QFile>

namespace vz::test {
namespace {

using WorkOrders = Fixture;

TEST_F(WorkOrders, AreOverdueByTheClockOfTheirLocation)
{
    // Builds a message that is due the given minutes from now; without a number its due date is
    // invalid.
    const auto isOverdue = [this](std::optional<int> dueInMinutes, int offset) {
        Message message;
        message.setDueDate(dueInMinutes ? clock.now().addSecs(*dueInMinutes * 60) : QDateTime());
        message.setServiceLocationTimezoneOffset(offset);
        return message.overDue();
    };
    // The offset is in minutes and moves the present: with 60, a date 30 minutes ahead has passed,
    // while one exactly 60 ahead has not. With -300 it is still earlier than a date an hour ago. A
    // message without a due date is not overdue.
    EXPECT_TRUE(isOverdue(30, 60));
    EXPECT_FALSE(isOverdue(60, 60));
    EXPECT_FALSE(isOverdue(-60, -300));
    EXPECT_FALSE(isOverdue(-60, 0));
    EXPECT_FALSE(isOverdue({}, 60));
}

TEST_F(WorkOrders, AThreadEntryNamesItsAuthorByKind)
{
    MessageDetail entry;
    entry.setAuthorName(u"Ann"_s);
    entry.setAuthorServiceLocation(u"North Plant"_s);
    entry.setAuthorPositionType(u"Supervisor"_s);
    // Type 2 is named by place and position, type 3 stays anonymous even though a name is set, and
    // an entry without a type shows the name.
    for (const auto& [type, author] :
         {std::pair(u"2"_s, u"North Plant/Supervisor"_s), {u"3"_s, u"Anonymous"_s}, {QString(), u"Ann"_s}}) {
        entry.setAuthorType(type);
        EXPECT_EQ(entry.getAuthor(), author);
    }
}

TEST_F(WorkOrders, AThreadEntryTellsNoFilesFromNoWordOfThem)
{
    MessageDetail entry;
    // An empty object means a list without files, while null means that there is no list at all.
    // The two must stay distinct.
    entry.setFieldValue(u"attachedFiles", Object::create());
    EXPECT_TRUE(entry.attachedFiles() && entry.attachedFiles()->isEmpty());
    entry.setFieldValue(u"attachedFiles", nullptr);
    EXPECT_TRUE(entry.fieldValue(u"attachedFiles").isNull());
}

TEST_F(WorkOrders, TheInboxTakesOnlyThePageSizesThatItOffers)
{
    InboxSettings settings;
    // Neither of these calls may mark the settings as changed; only the 25 does.
    settings.setMessagesPerPage(30);
    settings.setMessagesPerPage(10);
    EXPECT_FALSE(settings.dirty());
    settings.setMessagesPerPage(25);
    EXPECT_EQ(settings.messagesPerPage(), 25);
    EXPECT_TRUE(settings.dirty());
}

TEST_F(WorkOrders, AnAttachmentSplitsItsFileNameAtTheLastDot)
{
    // Without a dot the whole name is kept and the extension is empty; with only a leading dot it
    // is the name that is empty. The extension is matched by case, so photo.JPG has no thumbnail.
    // The # in a name checks that the path is encoded in the link and not cut there.
    const struct {
        QString fileName, name, extension;
        bool hasThumbnail;
    } cases[] = {
        {u"report.final.pdf"_s, u"report.final"_s, u"pdf"_s, false},
        {u"door #4.jpg"_s, u"door #4"_s, u"jpg"_s, true},
        {u"photo.JPG"_s, u"photo"_s, u"JPG"_s, false},
        {u"README"_s, u"README"_s, u""_s, false},
        {u".profile"_s, u""_s, u"profile"_s, false},
    };
    for (const auto& each : cases) {
        QFile file(device.dataFolder + u'/' + each.fileName);
        // Asked before the file is made, so the attachment must not exist yet. resize() then gives
        // the file the 5 bytes that are checked below.
        EXPECT_FALSE(Attachment(file.fileName()).exists());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(5));

        const Attachment attachment(file.fileName());
        EXPECT_EQ(attachment.name(), each.name);
        EXPECT_EQ(attachment.extension(), each.extension);
        EXPECT_EQ(attachment.size(), 5);
        EXPECT_EQ(QUrl(attachment.thumbnailURL()).toLocalFile(), each.hasThumbnail ? file.fileName() : QString());
    }
    // A folder is there on disk but does not count as an attachment.
    EXPECT_FALSE(Attachment(device.dataFolder).exists());
}

TEST_F(WorkOrders, ADueDateTravelsAsItsUtcFields)
{
    // At five hours behind UTC this moment is 19:05 on March 7, yet the text must carry the UTC
    // date and time. Midnight is written as 12 AM.
    const QDateTime dueDate({2026, 3, 8}, {0, 5}, Qt::UTC);
    const DueDateText text = DueDateText::of(dueDate.toOffsetFromUtc(-5 * 3600));
    EXPECT_EQ(text.date + u'|' + text.time, u"03/08/2026|12:05 AM"_s);
    EXPECT_EQ(text.toDueDate(), dueDate);
    // The time must be in the 12-hour form, so 13:05 without AM or PM gives an invalid date.
    EXPECT_FALSE((DueDateText{text.date, u"13:05"_s}.toDueDate().isValid()));
}

TEST_F(WorkOrders, ADropboxFileWithoutAThumbnailShowsItsLargeIcon)
{
    // The size 12.9 is cut to 12, not rounded. In the icon path only the folder changes to
    // icons128, although the file name also contains icons64.
    const DropboxAttachment attachment(
        make<DropboxFileInfo>(u"plan.pdf"_s, 12.9, u"https://a.example/p"_s, u""_s, u"/icons64/icons64.png"_s));
    EXPECT_TRUE(attachment.exists());
    EXPECT_EQ(attachment.size(), 12);
    EXPECT_EQ(attachment.thumbnailURL(), u"/icons128/icons64.png"_s);
}

TEST_F(WorkOrders, ANewPushConfigurationAsksForEveryEventInTheOrderThatTheServerKnows)
{
    const PushNotificationConfiguration configuration;
    // ElementsAre also checks the order, so sorting these ids would fail here.
    EXPECT_THAT(configuration.eventIDs().toQList(),
                testing::ElementsAre(u"2"_s, u"5"_s, u"3"_s, u"6"_s, u"9"_s, u"7"_s, u"12"_s, u"41"_s));
    EXPECT_TRUE(configuration.forAllMessageTypes());
    EXPECT_TRUE(configuration.messageTypeIDs().isNull());
    for (const QString& delay : {configuration.externalDelayHours(), configuration.externalDelayMinutes(),
                                 configuration.internalDelayHours(), configuration.internalDelayMinutes()})
        EXPECT_EQ(delay, u"0"_s);

    // Each configuration needs a list of its own. If the default were shared, removing an id from
    // one would leave the other with seven.
    const PushNotificationConfiguration another;
    another.eventIDs().removeAt(0);
    EXPECT_EQ(configuration.eventIDs().size(), 8);
}

} // namespace
} // namespace vz::test
