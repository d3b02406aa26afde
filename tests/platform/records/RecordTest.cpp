/*
 * Checks records, whose fields are declared by macros, and the lists that they hold. The small
 * classes below form a graph with a cycle, since a shelf holds books and a book links back to its
 * shelf. Tests change, convert or copy that graph and look at what observers, change stamps and
 * the copies report. The list tests show how a filter alters the indexes that callers and
 * observers see.
 */
#include "platform/records/Record.h"
#include "platform/records/DeepCopy.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;

class Shelf;

class Named : public Record {
    VZ_RECORD(Named, Record)
    VZ_FIELD(QString, id, setId)
};

// pages starts at 10. Setting title also runs takeInitial, and sheets is an input whose setter
// writes pages instead, so conversions and copies can be checked for which setters they run.
class Book : public Named {
    VZ_RECORD(Book, Named)
    VZ_FIELD(double, weight, setWeight)
    VZ_FIELD(int, pages, setPages, 10)
    VZ_FIELD(QString, initial, setInitial)
    VZ_FIELD_WITH_EFFECT(QString, title, setTitle, takeInitial, u""_s)
    VZ_LINK(Shelf, shelf, setShelf)
    VZ_INPUT(int, sheets, setSheets)
};

class Shelf : public Named {
    VZ_RECORD(Shelf, Named)
    VZ_FIELD(Ref<Book>, favorite, setFavorite)
    VZ_LAZY_FIELD(RefList<Book>, books, setBooks)
    VZ_FIELD(Map<RefList<Book>>, byTopic, setByTopic)
    VZ_FIELD(Map<bool>, flags, setFlags)
    VZ_FIELD(List<QString>, labels, setLabels)
};

VZ_DEFINE_RECORD(Named)
VZ_DEFINE_RECORD(Book)
VZ_DEFINE_RECORD(Shelf)

void Book::takeInitial()
{
    // Runs inside setTitle before the title's own news goes out, which is why observers hear of
    // initial first.
    setInitial(title().left(1));
}

void Book::setSheets(const int& sheets)
{
    setPages(2 * sheets);
}

TEST(RecordTest, ObserversHearOfChangesOnlyAndUntilTheyUnsubscribe)
{
    Book book;
    QStringList heard;
    auto subscription = book.observe([&](const FieldChange& change) {
        heard << u"%1 %2>%3"_s.arg(change.field, change.oldValue.to<QString>(), change.newValue.to<QString>());
    });

    book.setPages(10);
    // Expected to stay silent: NaN over the unset weight counts as no change, although NaN does
    // not compare equal to itself.
    book.setWeight(qQNaN());
    book.setPages(12);
    // A null text and an empty one differ, so this counts as a change although both print as
    // nothing.
    book.setId(u""_s);
    book.setTitle(u"Dune"_s);
    subscription = {};
    book.setPages(14);

    EXPECT_THAT(heard, ElementsAre("pages 10>12", "id >", "initial >D", "title >Dune"));
}

TEST(RecordTest, AChangeAnywhereInAGraphIsFoundAfterTheEpochThatWasStartedBeforeIt)
{
    const auto shelf = make<Shelf>();
    const auto onTopic = make<Book>();
    shelf->setByTopic({{u"art"_s, RefList<Book>{onTopic}}});
    shelf->setFavorite(make<Book>());
    const auto lent = make<Book>();
    lent->setShelf(shelf);
    shelf->books().append(lent);
    const auto isThick = [](const Ref<Book>& book) { return book->pages() > 100; };

    // The entries build on each other and must run in this order: the third sets a filter that the
    // fourth clears, and the book removed in the fourth returns as the favorite in the fifth.
    const std::pair<const char*, std::function<void()>> changes[]{
        {"a text in a list in a map", [&] { onTopic->setTitle(u"Emma"_s); }},
        {"a held record", [&] { shelf->favorite()->setPages(300); }},
        {"an entry that the filter hides",
         [&] {
             shelf->books().setFilter(isThick);
             // The new book has 10 pages, so isThick hides it, yet it still counts as a change.
             shelf->books().append(make<Book>());
         }},
        {"an entry taken out",
         [&] {
             shelf->books().clearFilter();
             shelf->books().removeOne(lent);
         }},
        {"a record that was taken out and put back",
         [&] {
             lent->setPages(12);
             shelf->setFavorite(lent);
         }},
    };
    for (const auto& [name, change] : changes) {
        const std::uint64_t epoch = ChangeStamp::startEpoch();
        EXPECT_FALSE(hasChangedSince(*shelf, epoch)) << name;
        change();
        EXPECT_TRUE(hasChangedSince(*shelf, epoch)) << name;
    }

    const std::uint64_t epoch = ChangeStamp::startEpoch();
    // The favorite is lent by now and already has 12 pages.
    shelf->favorite()->setPages(12);
    shelf->books().setFilter(isThick);
    shelf->books().clearFilter();
    make<Book>()->setShelf(shelf);
    EXPECT_FALSE(hasChangedSince(*shelf, epoch)) << "The same value, a filter and a record that it does not hold";
}

TEST(RecordTest, AnObjectIsReadAsARecordByItsMemberNames)
{
    // The number 7.0 becomes the text 7, the text 4 goes through setSheets and gives 8 pages, and
    // the unknown member x is ignored.
    const auto book = Object::create({{u"id"_s, 7.0}, {u"sheets"_s, u"4"_s}, {u"title"_s, u"Emma"_s}, {u"x"_s, 1}});
    const Value answer = Object::create({
        {u"favorite"_s, book},
        {u"books"_s, List<Value>{book, nullptr, u"no book"_s, make<Shelf>()}},
        {u"flags"_s, Object::create({{u"3"_s, true}, {u"4"_s, false}})},
    });

    const auto shelf = answer.to<Ref<Shelf>>();

    // Of the four entries the null, the text and the shelf are dropped, as none is a book. The
    // object used twice becomes a single record.
    ASSERT_THAT(shelf->books(), ElementsAre(shelf->favorite()));
    EXPECT_EQ(shelf->favorite()->id(), "7");
    EXPECT_EQ(shelf->favorite()->pages(), 8);
    EXPECT_EQ(shelf->favorite()->initial(), "E");
    EXPECT_EQ(shelf->flags(), (Map<bool>{{u"3"_s, true}, {u"4"_s, false}}));
    EXPECT_TRUE(shelf->labels().isNull());
}

TEST(RecordTest, ADeepCopyKeepsWhatIsSharedAndSharesNothingWithItsSource)
{
    const auto shelf = make<Shelf>();
    const auto book = make<Book>();
    book->setTitle(u"Dune"_s);
    // Differs from the D that setTitle derived, so a copy that ran the title's effect would lose
    // it.
    book->setInitial(u"stored"_s);
    book->setShelf(shelf);
    shelf->setFavorite(book);
    shelf->books().append(book);
    // Hides each entry; the copy must still receive them all, and without the filter.
    shelf->books().setFilter([](const auto&) { return false; });
    shelf->setByTopic({{u"sand"_s, {book}}});
    shelf->setFlags({{u"new"_s, true}});

    const auto copy = deepCopy(shelf);

    const auto copiedBook = copy->favorite();
    EXPECT_NE(copiedBook, book);
    EXPECT_THAT(copy->books(), ElementsAre(copiedBook));
    EXPECT_THAT(copy->byTopic()[u"sand"_s], ElementsAre(copiedBook));
    EXPECT_EQ(copy->flags(), shelf->flags());
    EXPECT_EQ(copiedBook->shelf(), copy);
    EXPECT_EQ(copiedBook->initial(), "stored");
    EXPECT_TRUE(copiedBook->id().isNull());
    EXPECT_TRUE(copy->labels().isNull());
}

TEST(ListTest, IndexesAndNotificationsFollowTheFilter)
{
    const List<int> list{1, 2, 3, 4};
    list.setFilter([](int number) { return number % 2 == 0; });
    QList<std::pair<ListChange::Kind, int>> heard;
    const auto subscription = list.observe([&](const ListChange& change) {
        heard.append({change.kind, change.index});
    });

    // Indexes count visible entries, here 2 and 4, so 6 goes before 4. The 5 lands hidden before 2
    // without any news, removeAt(0) takes out 2, and 0 follows at visible index 2.
    list.insert(1, 6);
    list.prepend(5);
    list.removeAt(0);
    list.append(0);

    EXPECT_THAT(list, ElementsAre(6, 4, 0));
    EXPECT_THAT(List<int>::from(list.all()), ElementsAre(1, 5, 3, 6, 4, 0));
    EXPECT_THAT(heard, ElementsAre(std::pair(ListChange::Inserted, 1), std::pair(ListChange::Removed, 0),
                                   std::pair(ListChange::Inserted, 2)));

    // Sorting covers the hidden entries too, as clearing the filter shows.
    list.sort(std::less());
    EXPECT_THAT(list, ElementsAre(0, 4, 6));
    list.clearFilter();
    EXPECT_THAT(list, ElementsAre(0, 1, 3, 4, 5, 6));
}

TEST(ListTest, AnAbsentFieldReadsAsEmptyAndKeepsWhatIsAppended)
{
    const Shelf shelf;
    EXPECT_THAT(shelf.labels(), ElementsAre());
    // The field was null when read, so the list handed out must be the one that the record keeps.
    shelf.labels().append(u"new"_s);
    EXPECT_THAT(shelf.labels(), ElementsAre("new"));
    EXPECT_EQ(std::ranges::count(shelf.labels().all(), u"new"_s), 1);
}

} // namespace
} // namespace vz::test
