/*
 * Drives the form for a new work order through its screen, against a scripted server, and checks
 * which fields a refusal marks, what is posted and how the form copes with late, failed or odd
 * answers. A test usually goes through openForm, chooseLocation, write and send; each of these
 * waits until the form is ready for the next step, so their order matters. Where an answer is held
 * or fails, the tests tap directly instead, because the waiting helpers would not return. Posted
 * values are read from the server's record of the last createNewWorkOrder request.
 */
#include "devserver/data/DemoInbox.h"
#include "features/workorders/compose/FileAttachmentGroup.h"
#include "features/workorders/compose/MessageTypePicker.h"
#include "features/workorders/compose/PlacePicker.h"
#include "features/workorders/compose/RecipientPicker.h"
#include "features/workorders/compose/WorkOrderNewView.h"
#include "model/Constants.h"
#include "support/app/AppFixture.h"
#include "support/ui/GoneRows.h"
#include "support/ui/Pickers.h"
#include "ui/kit/dialogs/LoadingDialog.h"

namespace vz::test {
namespace {

using namespace std::chrono_literals;
using dev::Mishap;

const QString createCall = u"createNewWorkOrder"_s;
const QString locationCall = u"getServiceLocationWorkOrderData"_s;
const QString typeQuestionsCall = u"getDynamicInspectionsListByMessageTypes"_s;
// Required questions: the first of every work order at Harbor Point, the second of a repair.
const QString accessQuestion = u"May the crew enter when nobody is there?"_s;
const QString tradeQuestion = u"Which trade is needed?"_s;

class NewWorkOrder : public AppFixture {
protected:
    using AppFixture::AppFixture;

    // Valid only while the form is the active view, since the cast is not checked. After a
    // successful send that closes the form, it must not be called.
    WorkOrderNewView& form() { return static_cast<WorkOrderNewView&>(*app().navigator().activeView()); }

    // For a user whose home view is the form, as with demo::requester, signing in already shows it
    // and nothing is opened on top. The last wait covers the file size limit and the priorities,
    // which may arrive after the locations are shown.
    void openForm(const demo::User& user)
    {
        signIn(user);
        if (!app().isShowing(routes::workOrderNew))
            open(routes::workOrderNew());
        ui.waitFor("serviceLocations");
        ui.waitUntil(
            [] { return appData().maxSingleFileSize() > 0 && !appData().serviceProviderPriorities().isEmpty(); });
    }

    void waitForForm()
    {
        // canSend() speaks of loading, not of completeness: it turns true on a form with empty
        // fields, and sending that form is then refused with marks.
        ui.waitUntil([this] { return form().canSend(); });
    }

    void chooseLocation(const demo::Named& location)
    {
        choose(ui, "serviceLocations", location.name);
        waitForForm();
    }

    void tapAndWait(const Target& target)
    {
        ui.tap(target);
        waitForForm();
    }

    void write()
    {
        // The blanks around the subject are deliberate: the post is expected to carry "Door
        // sticks" without them.
        ui.type("subjectInput", u" Door sticks "_s);
        ui.type("messageInput", u"Since Monday"_s);
    }

    /// Returns once the answer has been taken.
    void send()
    {
        // A form that closes after a successful send may be deleted while this waits. The QPointer
        // then turns null, which the wait below takes as the end of sending.
        const QPointer<WorkOrderNewView> view = &form();
        ui.tap("sendButton");
        ASSERT_TRUE(view->isSending());
        // A second send while the first is under way must have no effect; the tests that count
        // requests or filed work orders rely on this call to show it.
        view->send();
        ui.advance(1s);
        ui.waitUntil([&view] { return !view || !view->isSending(); });
    }

    /// The parts of the form whose field or card is marked as lacking, by object name, then the prompts of the
    /// questions marked so.
    QStringList marked()
    {
        QStringList names;
        for (const char* name :
             {"serviceLocations", "subjectInput", "messageInput", "clientContactsGroup", "possibleMessageTypesList"}) {
            // The named item may be just an input inside the card that carries the mark, so the
            // search climbs to the nearest ancestor that has a "missing" property at all. An item
            // without such an ancestor counts as unmarked.
            QQuickItem* item = &ui.find(name);
            while (item && !item->property("missing").isValid())
                item = item->parentItem();
            if (item && item->property("missing").toBool())
                names.append(QString::fromLatin1(name));
        }
        // A required question's prompt ends in a no-break space and an asterisk. That ending is
        // cut off, so that tests can compare with the plain text of the question.
        for (QQuickItem* question : ui.findAll("questionDisplay")) {
            if (question->property("missing").toBool())
                names.append(question->property("prompt").toString().remove(u"\u00a0*"_s));
        }
        return names;
    }

    // Compares the whole list, order included: form parts in the order listed in marked(), then
    // questions. The dialog is closed again, so the test can go on with the same form.
    void expectRefusal(const QStringList& missing)
    {
        ui.tap("sendButton");
        EXPECT_EQ(marked(), missing);
        ASSERT_TRUE(ui.shows(text("air.error.WorkOrderIncomplete")));
        ui.tap("okButton");
    }

    QQuickItem& question(const QString& prompt)
    {
        for (QQuickItem* display : ui.findAll("questionDisplay")) {
            // Compares only the beginning, because the prompt of a required question goes on with
            // its asterisk.
            if (display->property("prompt").toString().startsWith(prompt))
                return *display;
        }
        // Records the failure without leaving the test, so a valid item has to be returned all the
        // same; the form itself stands in.
        ADD_FAILURE() << "No question " << prompt.toStdString();
        return ui.find("form");
    }

    /// Whether all of the item lies within the form's visible height.
    bool isInView(QQuickItem& item)
    {
        QQuickItem& scroller = ui.find("form");
        // Maps the item into the coordinates of the scroller, where 0 is the upper edge of the
        // visible part whatever the scroll position. An item that is cut off at either edge does
        // not count as in view.
        const QRectF area = item.mapRectToItem(&scroller, QRectF({}, item.size()));
        return area.top() >= 0 && area.bottom() <= scroller.height();
    }

    // Clamps to the scrollable range, so a huge value such as 1e6 means the very end. The content
    // must be at least as tall as the form, because std::clamp needs an upper bound that is not
    // below the lower one.
    void scrollTo(qreal contentY)
    {
        QQuickItem& scroller = ui.find("form");
        const qreal end = scroller.property("contentHeight").toReal() - scroller.height();
        scroller.setProperty("contentY", std::clamp(contentY, 0.0, end));
        ui.settle();
    }

    // Needs at least one createNewWorkOrder request since the server last forgot its requests, as
    // last() may not be called on an empty list.
    Value posted(QStringView key) { return server.requests(createCall).last().arguments.at(0)[key]; }
    QString postedText(QStringView key) { return posted(key).to<QString>(); }
    bool saysNoConnection() { return ui.shows(text("flex.prompt.CouldntConnectToServerCheckInternetConnection")); }
};

TEST_F(NewWorkOrder, OfTheStaffCarriesAllThatWasEntered)
{
    openForm(demo::dispatch);
    expectRefusal({u"serviceLocations"_s, u"subjectInput"_s, u"messageInput"_s, u"clientContactsGroup"_s});
    chooseLocation(demo::harborPoint);
    ui.tap("subSecButton");
    ui.tap(demo::groundFloor.name);
    ui.tap(demo::lobby.name);
    ui.tap("checkGlyph");
    ui.tap(demo::secondFloor.name);
    EXPECT_FALSE(ui.shows(demo::lobby.name));
    ui.tap("doneButton");
    write();
    ui.type("internalNoteInput", u"Bring a plane"_s);
    choose(ui, "prioritiesList", demo::high.name);
    // Set directly on the picker instead of through its screen. 13:30 on 16 March 2031 has to be
    // posted in two parts, as 03/16/2031 and 01:30 PM.
    ui.find("dueDatePicker").setProperty("selectedDate", QDateTime({2031, 3, 16}, {13, 30}));
    ui.tap("Yes");
    // The message types join the refusal now that a location has brought them. Choosing the repair
    // type then settles both marks, since it brings client recipients along, but it adds a
    // required question of its own.
    expectRefusal({u"clientContactsGroup"_s, u"possibleMessageTypesList"_s});
    tapAndWait(demo::repair.name);
    expectRefusal({tradeQuestion});
    choose(ui, "answerList", u"Carpentry"_s);
    EXPECT_EQ(marked(), QStringList());
    userPicks({photoFile()});
    ui.tap("attachButton");
    ui.tap("Choose Photo");
    ui.waitFor("attachmentRow");
    const auto countBefore = server.world().workOrders.size();
    send();

    EXPECT_EQ(server.world().workOrders.size(), countBefore + 1);
    const std::pair<QStringView, QString> entries[]{
        {u"subject", u"Door sticks"_s},
        {u"hiddenNote", u"Bring a plane"_s},
        {u"spPriorityID", demo::high.id},
        {u"dueDate", u"03/16/2031"_s},
        {u"dueTime", u"01:30 PM"_s},
        {u"subLocSec", u"611,611/6111"_s},
        {u"clientMessageRecipientTypeAllIDsCSV", demo::client.positionID()},
        {u"clientMessageRecipientTypeSelectIDsCSV", demo::engineer.positionID()},
        {u"spMessageRecipientTypeSelectIDsCSV", demo::technician.positionID()},
        {u"messageTypeIDsCSV", demo::repair.id},
        {u"DI_5501", u"5501:55011"_s},
        {u"DI_5601", u"5601:56013"_s}};
    for (const auto& [key, value] : entries)
        EXPECT_EQ(postedText(key), value);
    // Staff may mark a file as internal; one that was just attached is not.
    EXPECT_EQ(posted(u"att_internal_0"), Value(false));
    EXPECT_FALSE(app().isShowing(routes::workOrderNew));
}

TEST_F(NewWorkOrder, CutsAPasteIntoEitherTextToTheLongestNoteBeforeItIsLaidOut)
{
    openForm(demo::dispatch);
    chooseLocation(demo::harborPoint);
    for (const char* input : {"messageInput", "internalNoteInput"}) {
        ui.tap(input);
        // Seventeen characters repeated 2000 times make 34,000, so the test needs LONGEST_NOTE to
        // be lower than that for the cut to show.
        ui.paste(u"The door sticks. "_s.repeated(2000));
        EXPECT_EQ(ui.textOf(input).size(), Constants::LONGEST_NOTE) << input;
    }
}

TEST_F(NewWorkOrder, DropsAFieldsMarkOnceItHasWhatItLackedAndAddsNoneBeforeTheNextSend)
{
    openForm(demo::dispatch);
    expectRefusal({u"serviceLocations"_s, u"subjectInput"_s, u"messageInput"_s, u"clientContactsGroup"_s});
    // The location brings message types and questions that lack an answer, but they were not there to be refused.
    chooseLocation(demo::harborPoint);
    EXPECT_EQ(marked(), QStringList({u"subjectInput"_s, u"messageInput"_s, u"clientContactsGroup"_s}));
    // Typing one word lifts the subject's mark, and emptying the field again does not bring it
    // back before the next send. Blanks alone do not count as a message, so that mark stays.
    ui.type("subjectInput", u"Door"_s);
    ui.type("subjectInput", u""_s);
    ui.type("messageInput", u"   "_s);
    EXPECT_EQ(marked(), QStringList({u"messageInput"_s, u"clientContactsGroup"_s}));
    // Switching to internal and back leaves the form as it was, but lifts the mark on the client
    // contacts, which an internal work order does not ask for.
    tapAndWait("internalWO");
    tapAndWait("internalWO");
    ui.type("messageInput", u"Since Monday"_s);
    EXPECT_EQ(marked(), QStringList());

    expectRefusal({u"subjectInput"_s, u"clientContactsGroup"_s, u"possibleMessageTypesList"_s, accessQuestion});
    // Choosing the type lifts the marks of the types and the contacts. It also brings the trade
    // question, which stays unmarked because it was not there when the form was refused.
    tapAndWait(demo::repair.name);
    EXPECT_EQ(marked(), QStringList({u"subjectInput"_s, accessQuestion}));
}

TEST_F(NewWorkOrder, KeepsAQuestionsMarkWhileItLacksAnAnswerAlsoWhenTheQuestionsAreReloaded)
{
    openForm(demo::dispatch);
    chooseLocation(demo::harborPoint);
    write();
    tapAndWait(demo::repair.name);
    expectRefusal({accessQuestion, tradeQuestion});
    ui.tap("Yes");
    EXPECT_EQ(marked(), QStringList({tradeQuestion}));
    // A second type reloads the questions. The trade question is still unanswered and has to come
    // back with its mark.
    tapAndWait(demo::cleaning.name);
    EXPECT_EQ(marked(), QStringList({tradeQuestion}));
    choose(ui, "answerList", u"Carpentry"_s);
    // Goes back to no answer: the mark was lifted by "Carpentry" and returns only with the next
    // refusal.
    choose(ui, "answerList", text("prompt.SelectOne"));
    EXPECT_EQ(marked(), QStringList());
    expectRefusal({tradeQuestion});
}

TEST_F(NewWorkOrder, MarksARefusedOptionalAnswerAndShowsWhatAQuestionKeepsOnceItIsBuiltAgain)
{
    const QString contactQuestion = u"Contact on site"_s;
    openForm(demo::dispatch);
    chooseLocation(demo::harborPoint);
    write();
    tapAndWait(demo::repair.name);
    ui.tap("Yes");
    choose(ui, "answerList", u"Carpentry"_s);
    // One letter is not accepted as a contact. The question is optional, so leaving it empty would
    // pass, but an entry that is not valid holds up the send.
    ui.type(ui.find("answerInput", &question(contactQuestion)), u"J"_s);
    expectRefusal({contactQuestion});

    tapAndWait(demo::cleaning.name);
    // Looked up again, because the reload for the second type has built the questions anew. The
    // refused "J" was not kept, so the new field is empty, shows no complaint and lets the form be
    // sent.
    QQuickItem& contact = question(contactQuestion);
    EXPECT_EQ(ui.find("answerInput", &contact).property("text").toString(), QString());
    EXPECT_FALSE(contact.property("showsInvalid").toBool()) << "what it shows is what it keeps";
    send();
    EXPECT_FALSE(app().isShowing(routes::workOrderNew));
}

TEST_F(NewWorkOrder, ShowsTheHighestPartThatARefusalMarksWhereverTheFormWasScrolled)
{
    openForm(demo::dispatch);
    chooseLocation(demo::harborPoint);
    write();
    ui.tap("Yes");
    tapAndWait(demo::repair.name);
    scrollTo(0);
    // Without this the later check would prove nothing: the question has to be out of sight before
    // the refusal scrolls to it.
    ASSERT_FALSE(isInView(question(tradeQuestion)));
    expectRefusal({tradeQuestion});
    EXPECT_TRUE(isInView(question(tradeQuestion)));

    ui.type("subjectInput", u""_s);
    scrollTo(1e6);
    ASSERT_FALSE(isInView(ui.find("subjectInput")));
    // Subject and trade question are both lacking now, and the form stands at its end near the
    // question. The subject lies higher, so that is where the refusal has to scroll.
    expectRefusal({u"subjectInput"_s, tradeQuestion});
    EXPECT_TRUE(isInView(ui.find("subjectInput")));
}

TEST_F(NewWorkOrder, KeepsATickedTypeWhereTheFingerIsWhileItsQuestionsComeAndGo)
{
    openForm(demo::dispatch);
    chooseLocation(demo::harborPoint);
    write();
    // Text typed above, and the type near the bottom of the screen, where its questions come in below it.
    QQuickItem& form = ui.find("form");
    const auto rowTop = [this] { return ui.find(demo::repair.name).mapToScene({}).y(); };
    const qreal bottom = form.mapToScene({0, form.height()}).y();
    // Scrolls by the distance between the row and a point 100 above the form's lower edge. With
    // the edge at 800 and the row at 1200, contentY grows by 500 and the row lands at 700.
    form.setProperty("contentY", form.property("contentY").toReal() + rowTop() - (bottom - 100));
    ui.settle();
    const qreal before = rowTop();
    // The first round ticks the type and brings its questions, the second unticks it and takes
    // them away. The row has to stay at the same height both times.
    for (int tick = 0; tick < 2; ++tick) {
        tapAndWait(demo::repair.name);
        ui.settle();
        EXPECT_EQ(rowTop(), before) << tick;
    }
}

TEST_F(NewWorkOrder, ARowThatIsNoLongerShownChangesNothing)
{
    openForm(demo::dispatch);
    chooseLocation(demo::harborPoint);
    userPicks({photoFile()});
    ui.tap("attachButton");
    ui.tap("Choose Photo");
    ui.waitFor("attachmentRow");
    WorkOrderNewView& view = form();
    auto& places = *view.findChild<PlacePicker*>();
    auto& types = *view.findChild<MessageTypePicker*>();
    auto& attachments = *view.findChild<FileAttachmentGroup*>();
    // Each entry pairs a name for the failure message with the present number of rows and the call
    // to try. The counts are taken after a location and a file were chosen, so the lists are those
    // of a form in use.
    std::vector<RowCall> calls{
        {"chooseLocation", ui.find("serviceLocations").property("count").toInt(),
         [&](int row) { view.chooseLocation(row); }},
        {"places.toggle", places.rows()->count(), [&](int row) { places.toggle(row); }},
        {"places.toggleExpanded", places.rows()->count(), [&](int row) { places.toggleExpanded(row); }},
        {"messageTypes.toggle", types.messageTypes()->count(), [&](int row) { types.toggle(row); }},
        {"attachments.toggleInternal", attachments.rows()->count(), [&](int row) { attachments.toggleInternal(row); }},
        {"attachments.removeAt", attachments.rows()->count(), [&](int row) { attachments.removeAt(row); }},
    };
    for (RecipientPicker* recipients : view.findChildren<RecipientPicker*>())
        calls.push_back(
            {"recipients.toggle", recipients->contacts()->count(), [recipients](int row) { recipients->toggle(row); }});
    // Taken before the stale calls: one more location request afterwards would mean that
    // chooseLocation had acted on a row that is gone.
    const qsizetype loads = server.requests(locationCall).size();

    callWithGoneRows(calls);
    EXPECT_TRUE(view.canSend() && view.property("isComposing").toBool());
    EXPECT_EQ(server.requests(locationCall).size(), loads);
    EXPECT_EQ(attachments.rows()->count(), 1);
}

TEST_F(NewWorkOrder, OfAClientCarriesItsOwnPriorityAndNeitherNoteNorInternalFile)
{
    openForm(demo::client);
    chooseLocation(demo::harborPoint);
    EXPECT_FALSE(ui.shows("internalWO") || ui.shows("internalNoteInput") || ui.shows("hrContactsGroup"));
    write();
    choose(ui, "prioritiesList", demo::urgent.name);
    ui.tap("Yes");
    tapAndWait(demo::repair.name);
    choose(ui, "answerList", u"Carpentry"_s);
    userPicks({photoFile()});
    ui.tap("attachButton");
    ui.tap("Choose Photo");
    ui.waitFor("attachmentRow");
    send();

    // Compares all keys in their order, so a hiddenNote or spPriorityID slipping into a client's
    // post would fail here. Two questions are answered, yet all five have a DI_ key, and subLocSec
    // is posted as empty text although no place was chosen.
    QStringList keys;
    for (const auto& member : server.requests(createCall).last().arguments.at(0).to<Ref<Object>>()->members())
        keys.append(member.name);
    EXPECT_EQ(keys.join(u' '),
              u"userName password personID appVersion internal serviceLocationID subject message "
              "clientPriorityID subLocSec clientMessageRecipientTypeAllIDsCSV "
              "clientMessageRecipientTypeSelectIDsCSV clientMessageRecipientTypeNoneIDsCSV "
              "spMessageRecipientTypeAllIDsCSV spMessageRecipientTypeSelectIDsCSV "
              "spMessageRecipientTypeNoneIDsCSV messageTypeIDsCSV DI_5501 DI_5502 DI_5503 DI_5601 DI_5602 att_0 "
              "att_fileName_0 att_fileSize_0 att_internal_0 dropboxAttachments"_s);
    EXPECT_EQ(posted(u"internal"), Value(false));
    EXPECT_EQ(postedText(u"clientPriorityID"), demo::urgent.id);
    EXPECT_EQ(postedText(u"subLocSec"), u""_s);
    EXPECT_EQ(posted(u"att_internal_0"), Value(false));
    EXPECT_FALSE(app().isShowing(routes::workOrderNew));
}

TEST_F(NewWorkOrder, SaysSoWhenNoLocationIsOffered)
{
    signIn(demo::dispatch);
    // Arranged before the form opens, as the substitute has to meet its first request for
    // locations. openForm is of no use here, since it waits for the list that is not going to
    // appear.
    server.arrange(u"getDownloadableServiceLocations"_s, {.kind = Mishap::Substitute});
    open(routes::workOrderNew());
    ui.waitFor("noLocationLabel");
    EXPECT_FALSE(ui.shows("serviceLocations"));
    // The location is still reported as lacking although its list is hidden: marked() finds the
    // item by name whether or not it is shown.
    expectRefusal({u"serviceLocations"_s, u"subjectInput"_s, u"messageInput"_s, u"clientContactsGroup"_s});
}

TEST_F(NewWorkOrder, KeepsTheNewestAnswersAndTheProviderChoicesOnceAcrossTheInternalFlag)
{
    openForm(demo::dispatch);
    chooseLocation(demo::harborPoint);
    write();
    tapAndWait(demo::repair.name);
    choose(ui, "answerList", u"Plumbing"_s);
    ui.tap("spContactButton");
    ui.tap("Nair, Priya");
    ui.tap("doneButton");
    // Both the chosen provider contact and the answer have to survive the switch to an internal
    // work order, while the client's contacts and the internal note disappear.
    tapAndWait("internalWO");
    EXPECT_TRUE(ui.shows("Priya Nair") && ui.shows("Plumbing"));
    EXPECT_FALSE(ui.shows("clientContactsGroup") || ui.shows("internalNoteInput"));

    // Changes the answer and then forces a reload of the questions. The post must carry 5601:56012
    // for "Electrical", not the earlier choice. The access question has no answer at all, which
    // does not hold up an internal work order.
    choose(ui, "answerList", u"Electrical"_s);
    tapAndWait(demo::cleaning.name);
    send();
    EXPECT_EQ(postedText(u"DI_5601"), u"5601:56012"_s);
    EXPECT_EQ(postedText(u"spMessageRecipientTypeNoneIDsCSV"), u""_s);
    EXPECT_EQ(posted(u"internal"), Value(true));
    EXPECT_TRUE(posted(u"spPriorityID").isNull());
}

TEST_F(NewWorkOrder, IsKeptAndSentOnlyOnceWhenTheSendFails)
{
    openForm(demo::client);
    chooseLocation(demo::birchStreet);
    write();
    const std::pair<Mishap, const char*> failures[]{
        {{.kind = Mishap::Drop, .afterActing = true}, "air.prompt.SendingWOFailedCheckConnection"},
        {{.kind = Mishap::Substitute, .result = u"exceededFileQuota"_s}, "air.error.maxFileQuotaExceeded"},
        {{.kind = Mishap::Substitute, .result = u"error"_s}, "air.error.PostRefusedSaying"},
        {{.kind = Mishap::Substitute, .result = u""_s}, "air.error.PostRefused"}};
    for (const auto& [mishap, toast] : failures) {
        // Empties the record, so that the count of 1 below holds for each failure by itself.
        server.forgetRequests();
        server.arrange(createCall, mishap);
        send();
        ui.waitFor(text(toast, {u"error"_s}));
        // Leaves time for an automatic repeat to show up; there must be none, and the text must
        // still be in the form.
        ui.advance(5s);
        EXPECT_EQ(server.requests(createCall).size(), 1);
        EXPECT_EQ(ui.textOf("messageInput"), u"Since Monday"_s);
    }
    send();
    EXPECT_FALSE(postedText(u"spMessageRecipientTypeAllIDsCSV").isEmpty());
    EXPECT_FALSE(app().isShowing(routes::workOrderNew));
}

TEST_F(NewWorkOrder, IgnoresASupersededLocationAndCannotBeSentWithoutItsQuestions)
{
    openForm(demo::dispatch);
    server.arrange(locationCall, {.kind = Mishap::Hold});
    // Uses choose and not chooseLocation, which would wait for an answer that is being held.
    choose(ui, "serviceLocations", demo::birchStreet.name);
    ASSERT_TRUE(server.waitForHeld());
    EXPECT_FALSE(form().canSend());
    chooseLocation(demo::harborPoint);
    // The answer for Birch Street arrives after the one for Harbor Point has been taken. It must
    // not replace the newer location's data.
    server.release();
    write();

    server.arrange(typeQuestionsCall, {.kind = Mishap::Fault});
    // A plain tap, because the questions fail to load and canSend() stays false until the retry
    // succeeds.
    ui.tap(demo::repair.name);
    ui.waitUntil([this] { return saysNoConnection(); });
    EXPECT_FALSE(form().canSend());
    tapAndWait("retryButton");
    EXPECT_TRUE(ui.shows("answerList"));
    EXPECT_EQ(ui.textOf("messageInput"), u"Since Monday"_s);
}

TEST_F(NewWorkOrder, GoesAlsoToTheDivisionsAboveAChosenClientPerson)
{
    openForm(demo::dispatch);
    chooseLocation(demo::harborPoint);
    write();
    ui.tap("Yes");
    tapAndWait(demo::cleaning.name);
    ui.tap("clientContactsButton");
    // The three persons chosen here end up in three different lists of the post, one position in
    // each: the client under "all", the engineer under "select" and the front desk under "none".
    for (const demo::User& person : {demo::frontDesk, demo::engineer, demo::client})
        ui.tap(person.lastName + ", "_L1 + person.firstName);
    ui.tap("doneButton");
    send();

    EXPECT_EQ(postedText(u"clientMessageRecipientTypeAllIDsCSV"), demo::client.positionID());
    EXPECT_EQ(postedText(u"clientMessageRecipientTypeSelectIDsCSV"), demo::engineer.positionID());
    EXPECT_EQ(postedText(u"clientMessageRecipientTypeNoneIDsCSV"), demo::frontDesk.positionID());
}

TEST_F(NewWorkOrder, CopesWithMissingListsAndAPersonWithoutAPosition)
{
    const auto persons = Object::create();
    // Three irregularities in one answer: a person without a position, a text where a list
    // belongs, and no "none" list at all. The form has to become ready all the same.
    persons->set(u"all"_s, RefList<MessagePerson>{make<MessagePerson>()});
    persons->set(u"select"_s, u"nobody"_s);
    const auto sparse = Object::create();
    sparse->set(u"potentialClientRecipients"_s, persons);
    sparse->set(u"potentialSPRecipients"_s, persons);
    sparse->set(u"currentRecipientPositionIDs"_s, QStringList{u"1"_s});

    openForm(demo::client);
    server.arrange(locationCall, {.kind = Mishap::Substitute});
    chooseLocation(demo::birchStreet);
    server.arrange(locationCall, {.kind = Mishap::Substitute, .result = sparse});
    chooseLocation(demo::harborPoint);
    EXPECT_TRUE(ui.shows("clientContactsGroup"));
    server.arrange(createCall, {.kind = Mishap::Substitute, .result = u"success"_s});
    write();
    send();

    // The person without a position adds nothing to the list, which is posted as empty text. The
    // message types, which this answer does not name, are posted as null.
    EXPECT_EQ(posted(u"spMessageRecipientTypeAllIDsCSV"), Value(u""_s));
    EXPECT_TRUE(posted(u"messageTypeIDsCSV").isNull());
}

TEST_F(NewWorkOrder, EndsItsWaitWhenItIsDiscardedDuringALoad)
{
    openForm(demo::dispatch);
    server.arrange(locationCall, {.kind = Mishap::Hold});
    choose(ui, "serviceLocations", demo::harborPoint.name);
    ASSERT_TRUE(server.waitForHeld());
    // Gives the wait time to be under way before the form is left; the busy dialog then has to
    // close although the answer is still held.
    ui.advance(1s);
    ui.back();
    ui.tap(text("air.prompt.Discard"));
    ui.waitUntil([] { return !LoadingDialog::of(&app().navigator()).isOpen(); });
    // The answer now arrives for a form that was discarded. It must not set off the next step of
    // loading, the request for the types' questions.
    server.release();
    ui.advance(1s);

    EXPECT_TRUE(app().isShowing(routes::inbox));
    EXPECT_TRUE(server.requests(typeQuestionsCall).isEmpty());
}

TEST_F(NewWorkOrder, ClosesWhenItCannotBeLoadedAtAll)
{
    signIn(demo::dispatch);
    // Comes after signing in, so that it meets the form's own loading. A form opened over the
    // inbox closes when this fails, whereas one that is the home view offers a retry.
    server.arrange(u"getMaxSingleFileSize"_s, {.kind = Mishap::Fault});
    open(routes::workOrderNew());
    ui.waitUntil([this] { return saysNoConnection(); });
    EXPECT_TRUE(app().isShowing(routes::inbox));
}

TEST_F(NewWorkOrder, AsAHomeViewRecoversFromAFailedLoadAndStartsAfreshAfterASend)
{
    // Arranged before signing in, because for this user the form is the home view and loads at
    // once.
    server.arrange(u"getServiceLocationsDropDownByClientDivisionID"_s, {.kind = Mishap::Fault});
    signIn(demo::requester);
    ui.waitFor("retryButton");
    ui.tap("retryButton");
    ui.waitFor("serviceLocations");
    chooseLocation(demo::harborPoint);
    EXPECT_FALSE(ui.shows("internalWO") || ui.shows("internalNoteInput") || ui.shows("hrContactsGroup"));
    write();
    ui.tap("Yes");
    tapAndWait(demo::cleaning.name);
    // The form stays open afterwards, as there is no view to return to; send() returns here
    // because sending has ended, not because the view is gone.
    send();
    EXPECT_EQ(postedText(u"DI_5501"), u"5501:55011"_s);
    EXPECT_TRUE(ui.shows(text("air.prompt.MessageSentSuccessfully")));
    EXPECT_FALSE(ui.shows("generalGroup"));

    ui.advance(5s);
    // The second round starts from an empty form. The "Yes" of the first one must not linger,
    // which the refusal over the access question shows.
    chooseLocation(demo::harborPoint);
    EXPECT_EQ(ui.textOf("subjectInput"), u""_s);
    write();
    tapAndWait(demo::cleaning.name);
    expectRefusal({accessQuestion});
    ui.back();
    EXPECT_TRUE(ui.shows(text("air.prompt.AreYouSureYouWantToLogOut")));
}

class TabletNewWorkOrder : public NewWorkOrder {
protected:
    TabletNewWorkOrder() : NewWorkOrder(FormFactor::Tablet) {}
};

TEST_F(TabletNewWorkOrder, TakesLocationAndPlaceFromOneScanAndAsksBeforeDiscarding)
{
    signInWithLocations(demo::manager);
    open(routes::workOrderNew());
    ui.waitFor("serviceLocations");
    cameraSeesDemoCode(u"lobby-qr"_s);
    // Scanning the same code again must neither untick the place nor list it twice: the group
    // still shows just one floor and one section.
    for (int scan = 0; scan < 2; ++scan)
        tapAndWait("scanButton");
    EXPECT_EQ(ui.texts(&ui.find("selectedSublocationSectionGroup")),
              QStringList({demo::groundFloor.name, demo::lobby.name}));

    ui.tap("subSecButton");
    // A single step back closes the open list of places and also asks whether to discard the form,
    // so the tap on the answer can follow directly.
    ui.back();
    EXPECT_FALSE(ui.shows("sublocationSectionList"));
    ui.tap(text("air.prompt.Discard"));
    EXPECT_FALSE(app().isShowing(routes::workOrderNew));
}

} // namespace
} // namespace vz::test
