/*
 * Fills in and sends the reply and internal note forms, then compares the record the server
 * decoded with what was typed, answered and attached. openForm leads to a loaded form, attachPhoto
 * adds files, and send waits until the post has been answered, after which posted fetches it. The
 * expected keys depend on who writes and where: staff have a message and a note, clients only a
 * message, and an internal post only a note. Other tests make the server or the disk fail and
 * check that the draft survives, and one covers the wording of file sizes.
 */
#include "ReplyFixture.h"
#include "features/workorders/compose/FileAttachmentGroup.h"
#include "features/workorders/compose/FileSizeText.h"
#include "model/Constants.h"
#include "model/VZResourceManager.h"
#include "support/Faults.h"

#include <QFile>

namespace vz::test {
namespace {

const QString replyCall = u"saveReply"_s;
const QString noteCall = u"saveInternalNote"_s;
// Ends in a blank because keysOf joins the keys with blanks, so a test can append its own keys
// directly.
const QString commonKeys = u"userName password personID appVersion serviceLocationID messageID subLocSec "_s;

class Reply : public ReplyFixture {
protected:
    /// Returns once the file is attached or refused.
    void attachPhoto(const QString& file = {})
    {
        // The count is taken first because success shows as one more row, while a refusal leaves
        // the count alone and opens a dialog. Waiting for rows alone would hang on a refused file.
        const qsizetype before = fileRows().size();
        userPicks({file.isEmpty() ? photoFile() : file});
        ui.tap("attachButton");
        ui.tap("Choose Photo");
        ui.waitUntil([&] { return !isBusy() && (fileRows().size() > before || ui.shows("okButton")); });
    }

    QList<QQuickItem*> fileRows() { return ui.findAll("attachmentRow"); }
    Ref<Attachment> attachment(int row)
    {
        // Rows are counted as shown, so after a deletion the index no longer matches the number in
        // the key of the post.
        return static_cast<FileAttachmentGroup&>(ui.find("fileAttachmentGroup")).attachments().at(row);
    }
};

INSTANTIATE_TEST_SUITE_P(reply, Reply, bothDevices, deviceName);

TEST_P(Reply, CutsAPasteIntoEitherTextToTheLongestNoteBeforeItIsLaidOut)
{
    openForm(demo::dispatch, demo::ceilingLeak, "replyBtn");
    for (const char* input : {"messageInput", "internalNoteInput"}) {
        ui.tap(input);
        // The text has 18 characters, so this pastes 36,000 at once.
        ui.paste(u"The tiles are in. "_s.repeated(2000));
        EXPECT_EQ(ui.textOf(input).size(), Constants::LONGEST_NOTE) << input;
    }
}

TEST_P(Reply, OfTheStaffCarriesBothTextsTheAnswersAndTheFilesThatWereKept)
{
    openForm(demo::dispatch, demo::ceilingLeak, "replyBtn");
    // Blanks alone do not count as a message, so the first tap on send ends in a dialog.
    ui.type("messageInput", u"  "_s);
    ui.tap("sendButton");
    ui.tap("okButton");

    ui.type("messageInput", u" Tiles are in. "_s);
    ui.tap("Yes");
    for (int count = 0; count < 3; ++count)
        attachPhoto();
    // The second of three files is deleted, and the row tapped next is the third one, which
    // becomes internal. The numbers are not closed up afterwards: the post carries att_0 and
    // att_2.
    ui.drag(*fileRows()[1], {100, 0});
    ui.tap("deleteButton");
    ui.tap(*fileRows()[1]);
    QFile photo(attachment(1)->fileURL());
    bool isCleanedUp = false;
    // The clean-up runs while the draft is open and must spare its files, which the opening of the
    // photo below proves.
    MessageDAO().cleanUpDB({&app(), [&] { isCleanedUp = true; }});
    ui.waitUntil([&] { return isCleanedUp; });
    // Opened before the send and read after it: on Linux an open file stays readable even if it is
    // deleted meanwhile.
    ASSERT_TRUE(photo.open(QFile::ReadOnly));
    send();

    const auto post = posted(replyCall);
    EXPECT_EQ(keysOf(post), commonKeys
                                + "message hiddenNote DI_5801 DI_5802 att_0 att_fileName_0 att_fileSize_0 "
                                  "att_internal_0 att_2 att_fileName_2 att_fileSize_2 att_internal_2 "
                                  "dropboxAttachments"_L1);
    EXPECT_EQ(textIn(post, u"message"), u"Tiles are in."_s);
    // An answer names its question again before the colon, so the key DI_5802 holds 5802 followed
    // by the choice.
    EXPECT_EQ(textIn(post, u"DI_5802"), u"5802:58021"_s);
    EXPECT_EQ(post->value(u"att_2").to<QByteArray>(), photo.readAll());
    EXPECT_FALSE(post->value(u"att_internal_0").to<bool>());
    EXPECT_TRUE(post->value(u"att_internal_2").to<bool>());
    EXPECT_FALSE(app().isShowing(routes::workOrderReply));
}

TEST_P(Reply, MarksWhatARefusedPostLacksShowsItAndDropsEachMarkOnceItIsThere)
{
    const QString visitQuestion = u"Is another visit needed?"_s;
    // Only the visit question is left required, so that just one answer can be missing. This has
    // to happen before the form is opened and loads the questions.
    for (const dev::PostQuestions& questions : server.world().workOrderSetup.postQuestions) {
        for (const auto& question : questions.questions->questions())
            question->setRequired(question->prompt() == visitQuestion);
    }
    openForm(demo::dispatch, demo::ceilingLeak, "replyBtn");
    QQuickItem& form = ui.find("form");
    const auto isMarked = [this](const char* name) {
        QQuickItem* item = &ui.find(name);
        // The mark is a property of some item around the input, so the search climbs to the
        // nearest parent that has it. When none does, the result is false.
        while (item && !item->property("missing").isValid())
            item = item->parentItem();
        return item && item->property("missing").toBool();
    };
    const auto visitMarked = [&] {
        for (QQuickItem* display : ui.findAll("questionDisplay")) {
            // The shown prompt may go on after the question's own text, so only its beginning is
            // compared.
            if (display->property("prompt").toString().startsWith(visitQuestion))
                return display->property("missing").toBool();
        }
        ADD_FAILURE() << "No visit question";
        return false;
    };
    const auto isInView = [&form](QQuickItem& item) {
        // The item's area is taken in the coordinates of the form, where 0 to its height is what
        // can be seen. An item that is cut off at either edge does not count.
        const QRectF area = item.mapRectToItem(&form, QRectF({}, item.size()));
        return area.top() >= 0 && area.bottom() <= form.height();
    };
    ui.type("messageInput", u"  "_s);
    // Thirty lines make the form taller than its view, so that scrolling to the end moves the
    // message out of sight. The check after the refusal proves something only because the message
    // was hidden before.
    ui.type("internalNoteInput", u"Bring the ladder\n"_s.repeated(30));
    form.setProperty("contentY", form.property("contentHeight").toReal() - form.height());
    ui.settle();
    ASSERT_FALSE(isInView(ui.find("messageInput")));
    // Nothing is marked before the first try, although the message is blank and the question open.
    EXPECT_FALSE(isMarked("messageInput") || visitMarked());

    ui.tap("sendButton");
    EXPECT_TRUE(isMarked("messageInput") && visitMarked());
    EXPECT_FALSE(isMarked("internalNoteInput"));
    EXPECT_TRUE(isInView(ui.find("messageInput")));
    ASSERT_TRUE(ui.shows(Texts::get(u"air.error.ReplyTextMissing"_s) + u' '
                         + Texts::get(u"air.error.RequiredAnswersMissing"_s)));
    ui.tap("okButton");
    // Each mark goes by itself as soon as its own gap is filled, without another tap on send.
    ui.type("messageInput", u"Tiles are in."_s);
    EXPECT_FALSE(isMarked("messageInput"));
    EXPECT_TRUE(visitMarked());
    ui.tap("Yes");
    EXPECT_FALSE(visitMarked());
    send();
    EXPECT_EQ(textIn(posted(replyCall), u"message"), u"Tiles are in."_s);
}

TEST_P(Reply, NamesARefusedNumberAsTheCauseAndMarksItsQuestion)
{
    openForm(demo::dispatch, demo::ceilingLeak, "replyBtn");
    ui.type("messageInput", u"Tiles are in."_s);
    QQuickItem* minutes = nullptr;
    for (QQuickItem* display : ui.findAll("questionDisplay")) {
        if (display->property("prompt").toString().startsWith(u"Minutes on site"_s))
            minutes = display;
    }
    ASSERT_TRUE(minutes);
    // The search is limited to this question, as other questions may have an input of the same
    // name.
    ui.type(ui.find("answerInput", minutes), u"900"_s);

    ui.tap("sendButton");
    EXPECT_TRUE(says(u"air.error.AnswersRefused"_s));
    EXPECT_TRUE(minutes->property("missing").toBool());
    // The number is refused on the device, so the server never sees the post.
    EXPECT_TRUE(server.requests(replyCall).isEmpty());
}

TEST_P(Reply, OfAClientHasNoNoteAndNoInternalFile)
{
    openForm(demo::client, demo::ceilingLeak, "replyBtn");
    ui.type("messageInput", u"Thanks"_s);
    attachPhoto();
    EXPECT_FALSE(ui.shows("internalNoteInput") || ui.shows("internalFlag"));
    // For staff this tap makes a file internal; for a client it must change nothing, as the flag
    // checked below shows.
    ui.tap(*fileRows()[0]);
    send();

    const auto post = posted(replyCall);
    EXPECT_EQ(keysOf(post), commonKeys
                                + "message DI_5901 att_0 att_fileName_0 att_fileSize_0 att_internal_0 "
                                  "dropboxAttachments"_L1);
    EXPECT_FALSE(post->value(u"att_internal_0").to<bool>());
}

TEST_P(Reply, IsInternalThroughoutAsANoteOrToAnInternalWorkOrder)
{
    enterAs(demo::dispatch);
    // A note on an ordinary work order and a reply to an internal one must lead to the same kind
    // of post through different calls.
    for (const auto& [workOrder, button, call] : {std::tuple{demo::ceilingLeak, "noteBtn", noteCall},
                                                  std::tuple{demo::brokenScrubber, "replyBtn", replyCall}}) {
        followLinkTo(workOrder);
        ui.tap(button);
        waitForAnswer();
        EXPECT_FALSE(ui.shows("messageInput"));
        ui.tap("sendButton");
        ui.tap("okButton");
        ui.type("internalNoteInput", u"Order parts"_s);
        attachPhoto();
        send();

        const auto post = posted(call);
        EXPECT_TRUE(keysOf(post).startsWith(commonKeys + "hiddenNote DI_5701 DI_5702 att_0"_L1));
        // The file is internal although its row was never tapped.
        EXPECT_TRUE(post->value(u"att_internal_0").to<bool>());
    }
}

TEST_P(Reply, OrNoteIsToldAndShownInTheThreadOnceTheServerHasTakenIt)
{
    const struct {
        const char* button;
        const char* input;
        const char* sent;
        QString entry;
    } posts[] = {{"replyBtn", "messageInput", "air.prompt.ReplySent", u"Tiles are in."_s},
                 {"noteBtn", "internalNoteInput", "air.prompt.InternalNoteAdded", u"Order parts"_s}};
    enterAs(demo::dispatch);
    followLinkTo(demo::ceilingLeak);
    for (const auto& [button, input, sent, entry] : posts) {
        ui.tap(button);
        waitForAnswer();
        ui.type(input, entry);
        send();

        EXPECT_TRUE(says(QString::fromLatin1(sent)));
        // The thread puts a heading line above a note, while a reply stands there as typed.
        ui.waitFor(input == "messageInput"_L1 ? entry : text("prompt.InternalNote") + u'\n' + entry);
        ui.advance(3s);
    }
}

TEST_P(Reply, KeepsTheDraftWhenASendFailsAndArrivesOnceForEachTry)
{
    openForm(demo::dispatch, demo::ceilingLeak, "replyBtn");
    ui.type("messageInput", u"On our way"_s);
    attachPhoto();

    // The server stores the reply, but its answer is lost. The app can't know that and reports a
    // missing connection; it must not send again by itself, as that could store the reply twice.
    server.arrange(replyCall, {.kind = Mishap::Drop, .afterActing = true});
    send();
    EXPECT_TRUE(saysNoConnection());
    EXPECT_EQ(server.requests(replyCall).size(), 1);

    server.arrange(replyCall, {.kind = Mishap::Substitute, .result = u"exceededFileQuota"_s});
    send();
    EXPECT_TRUE(says(u"air.error.maxFileQuotaExceeded"_s));

    server.arrange(replyCall, {.kind = Mishap::Substitute, .afterActing = true});
    send();
    EXPECT_TRUE(says(u"air.error.PostRefused"_s)) << "unlike a forward, a reply is sent only when the server says so";
    EXPECT_TRUE(app().isShowing(routes::workOrderReply));

    // Clears the earlier tries, since posted accepts exactly one request. The two taps that follow
    // fall within one held send and must produce just that one.
    server.forgetRequests();
    server.arrange(replyCall, {.kind = Mishap::Hold});
    ui.tap("sendButton");
    ui.tap("sendButton");
    ASSERT_TRUE(server.waitForHeld());
    server.release();
    waitForAnswer();
    const auto post = posted(replyCall);
    EXPECT_EQ(textIn(post, u"message"), u"On our way"_s);
    EXPECT_TRUE(post->contains(u"att_0"));
}

TEST_P(Reply, RefusesAFileOnlyAboveTheLimit)
{
    openForm(demo::dispatch, demo::ceilingLeak, "replyBtn");
    attachPhoto();
    const int size = int(attachment(0)->size());
    // The limit itself is still allowed: a file of exactly this size is attached, and with the
    // limit one byte lower the same size is refused. That leaves two rows after three tries.
    appData().setMaxSingleFileSize(size);
    attachPhoto();
    appData().setMaxSingleFileSize(size - 1);
    attachPhoto();
    EXPECT_TRUE(ui.shows("okButton"));
    EXPECT_EQ(fileRows().size(), 2);

    // Kilobytes start at 1000 bytes but are counted in 1024, so 1000 gives 0.98 KB. Megabytes
    // start only at 1,048,576, so 1,023,999 is still shown as 1000 KB.
    for (const auto& [bytes, text] :
         {std::pair{999, "999 bytes"}, {1000, "0.98 KB"}, {1023999, "1000 KB"}, {1 << 20, "1 MB"}})
        EXPECT_EQ(fileSizeText(bytes), QLatin1StringView(text));
}

using FileSizes = Fixture;

// The language chooses the unit and the locale the decimal sign, so French on an en_US device
// gives "1.5 Ko". 1536 / 1024 is 1.5, and 1000 must appear without a separator after the 1.
TEST_F(FileSizes, TakeTheDecimalSignOfTheDeviceAndNoGroupSeparator)
{
    const struct {
        QString language, locale, oneAndAHalfKilobytes, nearlyAMegabyte;
    } cases[] = {{u"fr"_s, u"fr_CA"_s, u"1,5 Ko"_s, u"1000 Ko"_s},
                 {u"es"_s, u"es_ES"_s, u"1,5 KB"_s, u"1000 KB"_s},
                 {u"pt"_s, u"pt_BR"_s, u"1,5 KB"_s, u"1000 KB"_s},
                 {u"fr"_s, u"en_US"_s, u"1.5 Ko"_s, u"1000 Ko"_s},
                 {u"en-US"_s, u"en_US"_s, u"1.5 KB"_s, u"1000 KB"_s}};
    for (const auto& each : cases) {
        device.languageCode = each.language;
        device.localeName = each.locale;
        // The device's values have been changed directly, so the texts and number format have to
        // be brought up to date before the next check.
        VZResourceManager::updateLocale();
        EXPECT_EQ(fileSizeText(1536), each.oneAndAHalfKilobytes) << each.locale.toStdString();
        EXPECT_EQ(fileSizeText(1023999), each.nearlyAMegabyte) << each.locale.toStdString();
    }
}

TEST_P(Reply, SaysSoWhenAPictureCannotBeStoredOrReadAndKeepsTheRestOfTheDraft)
{
    openForm(demo::dispatch, demo::ceilingLeak, "replyBtn");
    ui.type("messageInput", u"On our way"_s);
    attachPhoto();
    // Made before the disk is full, so that only the app's own attempt to store the picture fails.
    const QString photo = photoFile();
    {
        // The disk is full only until the end of this block; the rest of the test needs to write
        // again.
        const FullDisk fullDisk;
        attachPhoto(photo);
    }
    EXPECT_TRUE(ui.shows(text("air.error.PictureNotStored")));
    ui.tap("okButton");
    EXPECT_EQ(fileRows().size(), 1);
    attachPhoto(fileWith(u"damaged.jpg"_s, "no picture"));
    EXPECT_TRUE(ui.shows(text("air.error.PictureUnreadable")));
    ui.tap("okButton");
    EXPECT_EQ(fileRows().size(), 1);

    send();
    const auto post = posted(replyCall);
    EXPECT_EQ(textIn(post, u"message"), u"On our way"_s);
    EXPECT_TRUE(post->contains(u"att_0"));
    // Neither failed picture may leave a trace in the post, not even a key without content.
    EXPECT_FALSE(post->contains(u"att_1"));
}

TEST_P(Reply, LeavesWhenItCannotLoadAndEndsItsWaitWhenLeft)
{
    enterAs(demo::dispatch);
    followLinkTo(demo::ceilingLeak);
    // The form's data is held back and never released, so the wait below can end only because
    // leaving the form ends it.
    server.arrange(locationDataCall, {.kind = Mishap::Hold});
    ui.tap("replyBtn");
    ASSERT_TRUE(server.waitForHeld());
    ui.back();
    waitForAnswer();

    goOffline();
    ui.tap("replyBtn");
    // Without a connection the form closes by itself, and the work order's page behind it must
    // still be there.
    ui.waitUntil([] { return !app().isShowing(routes::workOrderReply); });
    EXPECT_TRUE(saysNoConnection());
    EXPECT_EQ(page().subject(), demo::ceilingLeak.name);
}

} // namespace
} // namespace vz::test
