/*
 * Saves work orders, their threads, id lists, question templates, statuses and inbox settings
 * through the DAO and compares what a given person can read back. Writes are queued: the fixture's
 * list() and save() wait for them, while a test that queues writes through the DAO itself has to
 * wait before it reads. A work order is handed out only to a person whose Inbox or Search list
 * names it, so the constructor lists work order 1 for staff, and stored() reads it as that person.
 */
#include "store/MessageDAO.h"

#include "model/people/CurrentUser.h"
#include "model/workorders/InboxSettings.h"
#include "model/workorders/Message.h"
#include "support/store/StoreFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace vz::test {
namespace {

using enum MessageListKind;

/// A record with the given fields.
template <typename R>
Ref<R> with(std::initializer_list<std::pair<const char*, Value>> fields)
{
    auto record = make<R>();
    // Fields are set by name, and an id may be given as a number although the tests read it back
    // as text.
    for (const auto& [name, value] : fields)
        record->setFieldValue(QString::fromLatin1(name), value);
    return record;
}

/// One field of each record, as text.
template <typename Records>
std::vector<std::string> each(const Records& records, QStringView field = u"id")
{
    std::vector<std::string> texts;
    for (const auto& record : records)
        texts.push_back(record->fieldValue(field).template to<QString>().toStdString());
    return texts;
}

// Walks the fields of saved and looks each one up in loaded. Nested records are compared
// recursively, without the exceptions of the outer call. Value lists, plain objects and fields
// that are null in saved are passed over, so a test has to check lists itself, and also that
// something is absent.
void expectSameFields(const Record& loaded, const Record& saved, std::initializer_list<const char*> except = {})
{
    for (const Field& field : saved.recordType().fields()) {
        const Value value = saved.fieldValue(field.name);
        if (std::ranges::any_of(except, [&](const char* name) { return field.name == QLatin1StringView(name); }))
            continue;
        if (const auto* record = value.getIf<Ref<Record>>()) {
            const auto nested = loaded.fieldValue(field.name).to<Ref<Record>>();
            ASSERT_TRUE(nested) << qPrintable(field.name);
            expectSameFields(*nested, **record);
        } else if (!value.getIf<Ref<ValueList>>() && !value.getIf<Ref<Object>>() && !value.isNull()) {
            EXPECT_EQ(loaded.fieldValue(field.name), value) << qPrintable(field.name);
        }
    }
}

QDateTime day(int number)
{
    // The odd 123 milliseconds would expose a store that cuts dates to whole seconds.
    return QDateTime::fromMSecsSinceEpoch(1'700'000'000'123).addDays(number);
}

Ref<MessageDetail> entry(int id, int messageID = 1)
{
    // The date grows with the id, so entry(4) is newer than entry(3) and comes before it in a
    // thread.
    return with<MessageDetail>({{"id", id}, {"messageID", messageID}, {"date", day(id)}});
}

// Client id 5 is also that of the fixture's client, so that person may see the work order unless
// something is marked internal. By default the thread is null, not empty.
Ref<Message> workOrder(int id, const RefList<MessageDetail>& thread = nullptr)
{
    return with<Message>({{"id", id}, {"clientID", 5}, {"clientName", u"Harbour"_s}, {"messageDetails", thread}});
}

Ref<DynamicInspectionTemplate> questions(int id, const QStringList& answers, bool isInternal = false)
{
    RefList<DynamicQuestion> list;
    // The size is read before the append, so questions(21, {b, a}) makes questions 210 and 211.
    for (const QString& answer : answers)
        list.append(with<DynamicQuestion>({{"id", id * 10 + list.size()}, {"answer", answer}}));
    return with<DynamicInspectionTemplate>({{"id", id}, {"isInternal", isInternal}, {"questions", list}});
}

Ref<PredefinedTextDisplay> line(int id, bool isInternal = false)
{
    return with<PredefinedTextDisplay>({{"id", id}, {"isInternal", isInternal}});
}

KeyedList<Ref<FileBase>> files(std::initializer_list<Ref<FileBase>> list)
{
    KeyedList<Ref<FileBase>> map;
    for (const auto& file : list)
        map.insert(file->id(), file);
    return map;
}

class MessageDAOTest : public StoreFixture {
protected:
    MessageDAOTest() { list(*staff, {u"1"_s}); }

    void list(const CurrentUser& user, const List<QString>& ids, MessageListKind kind = Inbox)
    {
        dao.saveUpdatePersonMessages(user.personID(), ids, kind, note("saved"), note("failed"));
        waitForWrites();
    }

    void save(const RefList<Message>& messages, MessageListKind kind = Inbox)
    {
        dao.saveUpdateMessages(messages, kind, note("saved"), note("failed"));
        waitForWrites();
    }

    Callback<> note(const char* text)
    {
        // Cleared when a callback is made, not when it runs, so outcome holds what has been
        // reported since the latest call of note().
        outcome.clear();
        return {&receiver, [this, text] { outcome += text; }};
    }

    Ref<Message> stored() { return dao.loadMessage(u"1"_s, *staff); }
    std::vector<std::string> listed(MessageListKind kind)
    {
        return each(dao.loadPersonMessages(staff->personID(), kind));
    }

    MessageDAO dao;
    const Ref<CurrentUser> staff = with<CurrentUser>({{"personID", 7}});
    const Ref<CurrentUser> client = with<CurrentUser>({{"personID", 8}, {"clientID", 5}});
    std::string outcome;
};

TEST_F(MessageDAOTest, AnIdListIsReplacedWholeAndKeepsItsOrderAtAnyLength)
{
    QStringList many;
    // The ids run from 40,000 down to 1, so a list sorted on the way or bound with one parameter
    // per id would show up here.
    for (int id = 40'000; id > 0; --id)
        many.append(QString::number(id));
    list(*staff, List<QString>::from(many));
    EXPECT_TRUE(dao.loadPersonMessagesJustIDs(u"7"_s, Inbox) == many);
    EXPECT_FALSE(dao.hasPreviousSearch(u"7"_s));

    list(*staff, {u"2"_s}, Search);
    list(*client, {u"3"_s});
    // An empty list is a valid save: it clears the Inbox of person 7 and leaves that person's
    // Search list and the Inbox of person 8 alone.
    list(*staff, List<QString>());

    EXPECT_EQ(outcome, "saved");
    EXPECT_THAT(dao.loadPersonMessagesJustIDs(u"7"_s, Inbox), IsEmpty());
    EXPECT_THAT(dao.loadPersonMessagesJustIDs(u"8"_s, Inbox), ElementsAre(u"3"_s));
    EXPECT_TRUE(dao.hasPreviousSearch(u"7"_s));
}

TEST_F(MessageDAOTest, AnAbsentOrRepeatingIdListFailsAndLeavesTheStoredOne)
{
    // A null list fails, unlike the empty one in the test before, and so does a repeated id. Work
    // order 1 from the constructor is still listed both times, so a failed replacement does not
    // cost the old list.
    for (const List<QString>& ids : {List<QString>(nullptr), List<QString>{u"2"_s, u"2"_s}}) {
        list(*staff, ids);
        EXPECT_EQ(outcome, "failed");
        EXPECT_THAT(dao.loadPersonMessagesJustIDs(u"7"_s, Inbox), ElementsAre(u"1"_s));
    }
}

TEST_F(MessageDAOTest, AListShowsTheWorkOrdersSavedForItsKindEvenWhenSavesOverlap)
{
    for (const auto kind : {Inbox, Search})
        list(*staff, {u"30"_s, u"10"_s, u"99"_s, u"20"_s}, kind);

    // Neither this save nor the next is waited for, so three saves that share work order 10 are
    // queued together.
    dao.saveUpdateMessages({workOrder(10), workOrder(30)}, Inbox);
    dao.saveUpdateMessages({workOrder(10), workOrder(20)}, Search);
    save({workOrder(10), workOrder(30)}, Inbox);

    // The id list gives the order, 30 before 10, although 10 was passed first. Id 99 has no saved
    // work order and 20 was saved for Search only, so neither appears here.
    EXPECT_THAT(listed(Inbox), ElementsAre("30", "10"));
    EXPECT_THAT(listed(Search), ElementsAre("10", "20"));
}

TEST_F(MessageDAOTest, AWorkOrderReadsBackWithEveryField)
{
    const auto kitchen = make<SubLocation>(u"61"_s, u"Kitchen"_s);
    kitchen->setSections({make<SubLocationSection>(u"62"_s, u"Sink"_s)});
    const auto saved = with<Message>({
        {"id", 1},
        {"workOrderID", u"WO-1"_s},
        {"subject", u"Leak"_s},
        {"updatedBy", u"Ann"_s},
        {"updatedByID", 3},
        {"clientID", 5},
        {"clientName", u"Harbour"_s},
        {"serviceLocationID", 6},
        {"serviceLocationName", u"Depot"_s},
        {"date", day(1)},
        {"latestDetailDate", day(3)},
        {"dueDate", day(2)},
        {"serviceLocationTimezoneOffset", -300},
        {"internalMessage", true},
        {"sentToServiceProvider", false},
        {"messageOriginTypeID", 4},
        {"source", make<Type>(u"11"_s, u"Mail"_s, u"By mail"_s)},
        {"serviceProviderMessageStatusType", make<Type>(u"12"_s, u"Open"_s, u"Opened"_s)},
        {"clientMessageStatusType", make<Type>(u"13"_s, u"New"_s, u"Unread"_s)},
        {"currentCustomWOStatusType", make<CustomMessageStatusType>(14)},
        {"spPriority", with<Priority>({{"id", 15}, {"name", u"High"_s}})},
        {"clientPriority", with<Priority>({{"id", 16}, {"name", u"Low"_s}})},
        {"sublocations", RefList<SubLocation>{kitchen, make<SubLocation>(u"63"_s, u"Hall"_s)}},
    });

    save({saved});

    const auto loaded = stored();
    ASSERT_TRUE(loaded);
    expectSameFields(*loaded, *saved);
    ASSERT_THAT(each(loaded->sublocations(), u"name"), ElementsAre("Hall", "Kitchen"));
    EXPECT_TRUE(loaded->sublocations().first()->sections().isEmpty());
    EXPECT_THAT(each(loaded->sublocations().last()->sections(), u"name"), ElementsAre("Sink"));

    const auto row = dao.loadPersonMessages(u"7"_s, Inbox).first();
    // clientName is exempt for rows of a list. Such a row also has no thread, which loadMessage
    // brings unless its last argument is false.
    expectSameFields(*row, *saved, {"clientName"});
    EXPECT_EQ(row->sublocations().size(), 2);
    EXPECT_TRUE(row->messageDetails().isNull());
    EXPECT_TRUE(dao.loadMessage(u"1"_s, *staff, false)->messageDetails().isNull());
    EXPECT_EQ(dao.getServiceLocationNameFromMessages(u"6"_s, u"7"_s), u"Depot"_s);
    EXPECT_TRUE(dao.getServiceLocationNameFromMessages(u"6"_s, u"8"_s).isNull());
}

TEST_F(MessageDAOTest, AThreadReadsBackNewestFirstWithTextsFilesAndAnswers)
{
    const auto text = with<PredefinedTextDisplay>(
        {{"id", 9}, {"textKey", u"pt.key"_s}, {"orderID", 4}, {"usePrompt", true}, {"isInternal", true}});
    // Six parts, the second of them empty. Only A, C, D and E come back below: the empty one is
    // dropped and the sixth is not kept.
    text->setParameters(u"A,,C,D,E,F"_s.split(u','));
    const auto file =
        with<FileBase>({{"id", 40}, {"name", u"a.pdf"_s}, {"contentType", u"application/pdf"_s}, {"isInternal", true}});
    const auto saved = with<MessageDetail>({
        {"id", 2},
        {"messageID", 1},
        {"date", day(9)},
        {"authorID", 3},
        {"authorType", 2},
        {"authorName", u"Ann"_s},
        {"message", u"Fixed"_s},
        {"hidden", true},
        {"entityName", u"Crew"_s},
        {"authorPositionType", u"Lead"_s},
        {"authorServiceLocation", u"Depot"_s},
        {"outsideOriginEmailAddress", u"from@example.org"_s},
        {"outsideRecievingEmailAddress", u"to@example.org"_s},
        {"contentType", make<Type>(u"4"_s, u"Text"_s, u"Plain"_s)},
    });
    saved->setPredefinedTexts({text, line(8)});
    // Ids of unequal length tell the saved order from text order, which would put 100 before 40.
    saved->setAttachedFiles(files({file, make<FileBase>(u"100"_s)}));
    saved->setDynamicItems({questions(21, {u"b"_s, u"a"_s}), questions(20, {u"c"_s})});

    save({workOrder(1, {entry(3), saved, entry(4)})});

    const auto thread = stored()->messageDetails();
    // Entry 2 is dated day 9 and so precedes entries 4 and 3: the date decides, not the id.
    ASSERT_THAT(each(thread), ElementsAre("2", "4", "3"));
    const auto loaded = thread.first();
    expectSameFields(*loaded, *saved);
    ASSERT_THAT(each(loaded->predefinedTexts()), ElementsAre("9", "8"));
    expectSameFields(*loaded->predefinedTexts().first(), *text);
    EXPECT_EQ(loaded->predefinedTexts().first()->parameters().join(u','), u"A,C,D,E"_s);
    ASSERT_THAT(loaded->attachedFiles()->keys(), ElementsAre(u"40"_s, u"100"_s));
    expectSameFields(*loaded->attachedFiles()->first(), *file);
    ASSERT_THAT(each(loaded->dynamicItems()), ElementsAre("21", "20"));
    EXPECT_THAT(each(loaded->dynamicItems().first()->questions(), u"answer"), ElementsAre("b", "a"));
}

TEST_F(MessageDAOTest, SavingAgainKeepsTheFirstSourceAndWhatTheNewRecordDoesNotCarry)
{
    const auto full = entry(2);
    full->setPredefinedTexts({line(8)});
    full->setAttachedFiles(files({make<FileBase>(u"40"_s)}));
    full->setDynamicItems({questions(20, {u"a"_s})});
    const auto first = workOrder(1, {full, entry(1)});
    first->setSource(make<Type>(u"11"_s, u"Mail"_s));
    first->setDueDate(day(1));
    first->setSublocations({make<SubLocation>(u"61"_s)});
    const auto bare = entry(2);
    const auto second = workOrder(1, {bare});
    second->setSource(make<Type>(u"12"_s, u"Phone"_s, u"Called in"_s));

    save({first, first});
    save({second});

    const auto loaded = stored();
    // Id and name stay those of the first source, while its missing description is filled in from
    // the second, although that one has id 12.
    expectSameFields(*loaded->source(), Type(u"11"_s, u"Mail"_s, u"Called in"_s));
    // A plain field follows the newer record, so its absent due date erases the stored one.
    // Sublocations, predefined texts and files that are null in the newer record survive, and
    // entry 1 stays although the second thread lacks it. Answers are different: they are gone once
    // the entry comes without them.
    EXPECT_FALSE(loaded->dueDate().isValid());
    EXPECT_FALSE(loaded->spPriority());
    EXPECT_THAT(each(loaded->sublocations()), ElementsAre("61"));
    ASSERT_THAT(each(loaded->messageDetails()), ElementsAre("2", "1"));
    EXPECT_THAT(each(loaded->messageDetails().first()->predefinedTexts()), ElementsAre("8"));
    EXPECT_THAT(each(*loaded->messageDetails().first()->attachedFiles()), ElementsAre("40"));
    EXPECT_TRUE(loaded->messageDetails().first()->dynamicItems().isEmpty());

    // An empty file list, in contrast to a null one, removes the stored files.
    bare->setAttachedFiles(files({}));
    save({second});
    EXPECT_TRUE(stored()->messageDetails().first()->attachedFiles()->isEmpty());
}

TEST_F(MessageDAOTest, ASaveStoresAllOrNoneAndAnAbsentListSucceedsAtOnce)
{
    // The second work order lacks the clientName that workOrder() sets. Its failure takes the
    // valid first one with it.
    save({workOrder(1), with<Message>({{"id", 2}, {"clientID", 6}})});
    EXPECT_EQ(outcome, "failed");
    EXPECT_FALSE(stored());

    // Nothing has to be written, so the handler runs within the call and the check needs no wait.
    dao.saveUpdateMessages(nullptr, Inbox, note("saved"));
    EXPECT_EQ(outcome, "saved");
}

TEST_F(MessageDAOTest, OnlyTheFiftyThreadsWithTheMostRecentlySavedEntriesStay)
{
    RefList<Message> page{workOrder(1, {entry(100), entry(101)})};
    for (int id = 2; id <= 50; ++id)
        page.append(workOrder(id, {entry(id, id)}));
    save(page);
    // Moves every stored entry an hour back so that the saves below are clearly newer; datetime()
    // counts whole seconds, and quick saves could otherwise tie.
    executeSql(u"UPDATE messageDetail SET lastViewed = datetime('now', '-1 hour')"_s);

    save({workOrder(1, {entry(101)})});
    save({workOrder(51, {entry(51, 51)})});

    // Thread 51 is one too many, so one has to go. Renewing entry 101 keeps thread 1, including
    // its older entry 100, while work order 2 loses its entries but not its own row.
    EXPECT_THAT(query(u"SELECT messageID FROM message EXCEPT SELECT messageID FROM messageDetail"_s).texts(),
                ElementsAre(u"2"_s));
    EXPECT_EQ(stored()->messageDetails().size(), 2);
}

TEST_F(MessageDAOTest, AcceptedChangesAreWrittenInPlace)
{
    list(*staff, {u"1"_s, u"2"_s});
    const auto message = workOrder(1);
    save({message, workOrder(2)});

    message->setDueDate(day(3));
    dao.saveMessageDueDate(*message);
    dao.updateMessageCustomMessageStatusType(u"1"_s, 14);
    dao.updateMessagePriority(u"1"_s, with<Priority>({{"id", 15}, {"name", u"High"_s}}));
    // Neither an empty id nor a null priority changes the stored one, so High from the call before
    // is still there at the end.
    dao.updateMessagePriority(u"1"_s, with<Priority>({{"id", u""_s}, {"name", u"None"_s}}));
    dao.updateMessagePriority(u"1"_s, nullptr);
    waitForWrites();

    EXPECT_EQ(stored()->dueDate(), day(3));
    EXPECT_EQ(stored()->currentCustomWOStatusType()->id(), 14);
    EXPECT_EQ(stored()->spPriority()->name(), u"High"_s);
    const auto other = dao.loadMessage(u"2"_s, *staff);
    // The status object exists even when no status was set, and its id is then 0.
    EXPECT_FALSE(other->dueDate().isValid() || other->currentCustomWOStatusType()->id() || other->spPriority());
}

TEST_F(MessageDAOTest, ACopyIsGivenOnlyToAPersonWhoseListNamesIt)
{
    const auto colleague = with<CurrentUser>({{"personID", 9}});
    const auto answered = entry(2);
    answered->setDynamicItems({questions(20, {u"a"_s})});
    dao.saveDynamicTemplates(u"1"_s, {questions(20, {})});
    save({workOrder(1, {answered})});

    EXPECT_FALSE(dao.loadMessage(u"1"_s, *colleague));
    EXPECT_TRUE(dao.loadDynamicTemplatesByMessageID(u"1"_s, *colleague).isEmpty());
    EXPECT_TRUE(dao.loadQuestionAnswersByMessageDetailID(u"2"_s, *colleague).isEmpty());

    // Being named in either kind of list is enough; here the Search list alone gives access.
    list(*colleague, {u"1"_s}, Search);
    EXPECT_TRUE(dao.loadMessage(u"1"_s, *colleague));
    EXPECT_EQ(dao.loadDynamicTemplatesByMessageID(u"1"_s, *colleague).size(), 1);
}

TEST_F(MessageDAOTest, AClientGetsNothingInternalOfWhatStaffHaveCached)
{
    // Listed for the client too, so whatever is missing below is held back as internal and not for
    // want of a list.
    list(*client, {u"1"_s});
    const auto reply = entry(2);
    reply->setPredefinedTexts({line(8), line(9, true)});
    reply->setAttachedFiles(files({make<FileBase>(u"40"_s), with<FileBase>({{"id", 41}, {"isInternal", true}})}));
    reply->setDynamicItems({questions(20, {u"a"_s}), questions(21, {u"b"_s}, true)});
    const auto internalNote = entry(3);
    internalNote->setHidden(true);
    const auto message = workOrder(1, {reply, internalNote});
    dao.saveDynamicTemplates(u"1"_s, {questions(22, {}), questions(23, {}, true)});
    save({message});

    const auto thread = dao.loadMessage(u"1"_s, *client)->messageDetails();
    ASSERT_THAT(each(thread), ElementsAre("2"));
    EXPECT_THAT(each(thread.first()->predefinedTexts()), ElementsAre("8"));
    EXPECT_THAT(each(*thread.first()->attachedFiles()), ElementsAre("40"));
    EXPECT_THAT(each(thread.first()->dynamicItems()), ElementsAre("20"));
    EXPECT_THAT(each(dao.loadDynamicTemplatesByMessageID(u"1"_s, *client)), ElementsAre("22"));
    // Entry 3 is newer, so last() is entry 2, and staff get its internal item 21 as well.
    EXPECT_THAT(each(stored()->messageDetails().last()->dynamicItems()), ElementsAre("20", "21"));
    EXPECT_THAT(each(dao.loadDynamicTemplatesByMessageID(u"1"_s, *staff)), ElementsAre("22", "23"));

    // Marks the work order as a whole, after which the client gets no record at all instead of a
    // reduced one.
    message->setInternalMessage(true);
    save({message});
    EXPECT_FALSE(dao.loadMessage(u"1"_s, *client));
}

TEST_F(MessageDAOTest, EachWorkOrderHasItsOwnCustomQuestions)
{
    const auto choice = [](int id, int order) {
        return with<DynamicPossibleAnswer>({{"id", id}, {"questionId", 31}, {"prompt", u"Yes"_s}, {"orderId", order}});
    };
    const auto question = with<DynamicQuestion>(
        {{"id", 31}, {"type", 3}, {"prompt", u"Floors"_s}, {"required", true}, {"answer", u"4,5"_s}, {"orderID", 1}});
    question->setOptions({{u"2"_s, u"1"_s}, {u"3"_s, u"9"_s}});
    // Orders 10 and 9 tell numeric from text sorting: answer 5 must come before answer 4.
    question->setPossibleAnswers({choice(4, 10), choice(5, 9)});
    const auto saved = with<DynamicInspectionTemplate>(
        {{"id", 21}, {"name", u"Site"_s}, {"headingText", u"About"_s}, {"defaultOrderID", 6}, {"selected", true}});
    saved->setQuestions({question, with<DynamicQuestion>({{"id", 32}})});
    saved->setTypes({make<Type>(u"5"_s), make<Type>(u"7"_s)});

    dao.saveDynamicTemplates(u"1"_s, {saved, with<DynamicInspectionTemplate>({{"id", 20}})});
    // Changed right after the call, with no wait, so the first save must already have taken types
    // 5 and 7. In the next save the null types leave those stored, the answer becomes 5, and
    // template 20 stays although it is not passed again.
    saved->setTypes(nullptr);
    question->setAnswer(u"5"_s);
    dao.saveDynamicTemplates(u"1"_s, {saved});
    // The same template id under another work order must not touch the template or questions of
    // the first.
    dao.saveDynamicTemplates(u"2"_s, {questions(21, {u"elsewhere"_s})});
    waitForWrites();

    const auto templates = dao.loadDynamicTemplatesByMessageID(u"1"_s, *staff);
    ASSERT_THAT(each(templates), ElementsAre("21", "20"));
    expectSameFields(*templates.first(), *saved);
    EXPECT_THAT(each(templates.first()->types()), ElementsAre("5", "7"));
    ASSERT_THAT(each(templates.first()->questions()), ElementsAre("32", "31"));
    const auto loaded = templates.first()->questions().last();
    expectSameFields(*loaded, *question);
    EXPECT_EQ(loaded->options(), question->options());
    ASSERT_THAT(each(loaded->possibleAnswers()), ElementsAre("5", "4"));
    expectSameFields(*loaded->possibleAnswers().first(), *choice(5, 9));
}

TEST_F(MessageDAOTest, StatusesAreReplacedWholeAndAFailedSaveSaysSo)
{
    const auto done =
        with<CustomMessageStatusType>({{"id", 1}, {"name", u"Done"_s}, {"orderID", 2}, {"countsAsCompleted", true}});
    const auto waiting = with<CustomMessageStatusType>({{"id", 2}, {"orderID", 1}, {"visibleToClient", true}});
    // Origin 9 is gone after the next save, which replaces the whole map and not just the origins
    // it names. A null list, as for origin 3, yields no key.
    dao.saveCustomMessageStatusTypes({{u"9"_s, {make<CustomMessageStatusType>(1)}}});
    dao.saveCustomMessageStatusTypes({{u"1"_s, {done, waiting}}, {u"2"_s, {done}}, {u"3"_s, nullptr}}, note("saved "));
    // The status repeated within one origin makes this save fail and leaves the previous map.
    // Making these handlers clears outcome, so finding both words afterwards shows that the first
    // save had not reported before the wait.
    dao.saveCustomMessageStatusTypes({{u"1"_s, {done, done}}}, note("saved"), note("failed"));
    waitForWrites();

    EXPECT_EQ(outcome, "saved failed");
    const StatusesByOrigin loaded = dao.loadCustomMessageStatusTypeOriginMap();
    ASSERT_THAT(loaded.keys(), ElementsAre(u"1"_s, u"2"_s));
    ASSERT_THAT(each(loaded[u"1"_s]), ElementsAre("2", "1"));
    expectSameFields(*loaded[u"1"_s].first(), *waiting);
    expectSameFields(*loaded[u"2"_s].first(), *done);
}

TEST_F(MessageDAOTest, InboxSettingsAreKeptForEachPerson)
{
    InboxSettings settings;
    settings.setMessagesPerPage(50);
    settings.setSortType(InboxSettings::SORT_LATEST);
    dao.saveUpdateInboxSettings(settings, u"7"_s);
    waitForWrites();

    expectSameFields(*dao.loadInboxSettings(u"7"_s), settings);
    // Person 8 has saved nothing and gets a record with the default settings, not null.
    expectSameFields(*dao.loadInboxSettings(u"8"_s), InboxSettings());
}

} // namespace
} // namespace vz::test
