/*
 * Checks what a ThreadEntry makes of a MessageDetail: the text it shows, the deficiencies it lists
 * apart, the labels of its files, and the address from which a file is downloaded. The fixture
 * holds one detail, which each test fills through setters or `add` before it constructs an entry
 * from it. A test that changes the detail constructs a new entry to see the effect.
 */
#include "features/workorders/details/ThreadEntry.h"

#include "support/Fixture.h"

namespace vz::test {
namespace {

using Line = PredefinedTextDisplay;

class ThreadEntries : public Fixture {
protected:
    // Sets the whole list again after each addition, so repeated calls build up the lines in the
    // order of the calls. With `usePrompt` false, the key itself is the text.
    void add(const QString& key, const QStringList& parameters = {}, bool usePrompt = true)
    {
        lines.append(make<Line>());
        lines.last()->setTextKey(key);
        lines.last()->setParameters(parameters);
        lines.last()->setUsePrompt(usePrompt);
        detail.setPredefinedTexts(lines);
    }

    RefList<Line> lines;
    MessageDetail detail;
};

TEST_F(ThreadEntries, PutTheirLinesAroundTheTextAndTheirDeficienciesAside)
{
    detail.setHidden(true);
    detail.setMessage(u"Typed. "_s);
    add(u"pt.workOrder.statusChanged"_s, {u"Done"_s});
    add(Line::PT_DEFICIENCY_HEADER, {u"Lobby"_s});
    add(Line::PT_DEFICIENCY_RATING, {u" Poor "_s});
    add(Line::PT_DEFICIENCY_NOTES);
    add(Line::PT_DEFICIENCY_DETAIL_SEPARATOR);
    add(Line::PT_DEFICIENCY_RATING, {u"Fair"_s});
    add(Line::PT_DEFICIENCY_AREA_SEPARATOR);
    add(Line::PT_DEFICIENCY_NOTES, {u"Dust"_s});
    // The same key as above, but without its prompt: it counts as plain text, so it ends up in
    // `entry.text` and not among the deficiencies.
    add(Line::PT_DEFICIENCY_NOTES, {}, false);

    const ThreadEntry entry(detail);
    EXPECT_EQ(entry.text, u"Internal note\nStatus changed to Done.\nTyped. pt.deficiency.notes\n"_s);
    EXPECT_EQ(entry.deficiencyButtons, 1);
    // The header and each separator close a group: rating and notes before the first separator
    // share one, and " Poor " loses its blanks. Notes without parameters keep their label with an
    // empty value.
    const DeficiencyList expected{{.area = u"Lobby"_s},
                                  {.labels = {u"Rating:"_s, u"Notes:"_s}, .values = {u"Poor"_s, u""_s}},
                                  {.labels = {u"Rating:"_s}, .values = {u"Fair"_s}},
                                  {.labels = {u"Notes:"_s}, .values = {u"Dust"_s}}};
    EXPECT_EQ(entry.deficiencies, expected);
}

TEST_F(ThreadEntries, KeepTheLineBreaksThatTheUserTypedAtTheEnd)
{
    detail.setMessage(u"Typed.\n\n"_s);
    EXPECT_EQ(ThreadEntry(detail).text, u"Typed.\n\n"_s);
    add(u"Sent by mail"_s, {}, false);
    EXPECT_EQ(ThreadEntry(detail).text, u"Sent by mail\nTyped.\n\n"_s);
}

TEST_F(ThreadEntries, ListTheirFilesInTheOrderInWhichTheyCame)
{
    const auto file = [](int id, const QString& name) {
        const auto made = make<FileBase>(QString::number(id), name);
        return Object::Member{made->id(), made};
    };
    // As strings, "10" sorts before "9", so an order by key would swap the two names.
    detail.setFieldValue(u"attachedFiles", Object::create({file(9, u"plan.pdf"_s), file(10, u"photo.jpg"_s)}));
    EXPECT_EQ(ThreadEntry(detail).fileLabels(), QStringList({u"plan.pdf"_s, u"photo.jpg"_s}));
}

TEST_F(ThreadEntries, LinkToAFileWithItsNameAsOneStepOfThePath)
{
    CurrentUser client;
    client.setPersonID(u"21"_s);
    client.setClientID(u"3"_s);
    const auto linkTo = [&](const QString& name) {
        return downloadUrlOf(FileBase(u"4&x"_s, name), client).toEncoded();
    };
    // The slash becomes %2F, so the name cannot add a step to the path, and the percent sign
    // becomes %25, so "%41" does not turn into "A". The ampersand in the id must not start another
    // parameter.
    EXPECT_TRUE(linkTo(u"../a b?#%41.pdf"_s)
                    .endsWith("app/download/..%2Fa%20b%3F%23%2541.pdf?documentID=4%26x&clientPersonID=21"));
    EXPECT_FALSE(linkTo(u".."_s).contains("/.."));
}

} // namespace
} // namespace vz::test
