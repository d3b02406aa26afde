/*
 * Checks the AMF3 writer and reader against bytes spelled out by hand, and against each other on
 * graphs of records. Most tests go through two helpers: one turns a value into bytes, the other
 * reads notation of hexadecimal digits and quoted text as if it came from the wire. Both use one
 * table of class aliases. Tests that need raw bytes, the snapshot source or the error text call
 * the codec directly. Shared and circular graphs get the closest look, since objects, texts and
 * class traits are each numbered in the order in which they first appear.
 */
#include "platform/amf/Amf.h"
#include "Bytes.h"
#include "platform/amf/Form.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using amf::Form;
using amf::inForm;

class Rack;

// A tool's name has an effect and its rack is a link, so one small record covers both the effects
// that run on reading and the way back to an owner.
class Tool : public Record {
    VZ_RECORD(Tool, Record)
    VZ_FIELD(QString, initial, setInitial)
    VZ_FIELD_WITH_EFFECT(QString, name, setName, takeInitial)
    VZ_LINK(Rack, rack, setRack)
};

class Rack : public Record {
    VZ_RECORD(Rack, Record)
    VZ_FIELD(Ref<Tool>, favorite, setFavorite)
    VZ_FIELD(RefList<Tool>, tools, setTools)
    VZ_FIELD(Map<int>, counts, setCounts)
    VZ_FIELD(Map<int>, orders, setOrders)
    VZ_FIELD(Ref<Rack>, next, setNext)
};

VZ_DEFINE_RECORD(Tool)
VZ_DEFINE_RECORD(Rack)

void Tool::takeInitial()
{
    // Gives the tests a visible trace of the effect: the name "mop" sets the initial to "m", and
    // without the effect the initial stays null.
    setInitial(name().left(1));
}

const AliasTable aliases{{u"T"_s, Tool::staticRecordType()}, {u"R"_s, Rack::staticRecordType()}};

// Reads notation as wire input. A failure is recorded with the reader's reason and gives an empty
// value, so the calling test goes on to its own comparison.
Value decoded(const QByteArray& notation)
{
    QString error;
    const auto value = amf::decode(bytesOf(notation), aliases, amf::Source::Wire, &error);
    EXPECT_TRUE(value) << error.toStdString();
    return value.value_or(Value());
}

// A value that the writer refuses gives the text "refused", which then shows up in the failed
// comparison.
QByteArray encoded(const Value& value)
{
    return amf::encode(value, aliases).value_or("refused");
}

Value list(std::initializer_list<Value> items)
{
    return List<Value>(items);
}

// Makes a plain object under a class alias, which need not be in the table: "P" is not, and it
// still goes out and comes back as a typed object.
Value typed(const QString& alias, std::initializer_list<Object::Member> members)
{
    const auto object = Object::create(members);
    object->setAlias(alias);
    return object;
}

TEST(AmfTest, PlainValuesHaveTheBytesThatTheFormatPrescribes)
{
    // Integers take seven bits a byte with the top bit meaning "more follows", and a fourth byte
    // holds eight: 0x80 gives 81 00. Negative ones are 29-bit two's complement, so -1 is FF FF FF
    // FF. Lengths are doubled with the lowest bit set: the six UTF-8 bytes of the two characters
    // give 0D.
    const std::pair<Value, const char*> cases[] = {
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {0x7F, "04 7F"},
        {0x80, "04 81 00"},
        {0x3FFF, "04 FF 7F"},
        {0x4000, "04 81 80 00"},
        {0x1FFFFF, "04 FF FF 7F"},
        {0x200000, "04 80 C0 80 00"},
        {0xFFFFFFF, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-0x10000000, "04 C0 80 80 00"},
        {-1.5, "05 BFF8000000000000"},
        {u""_s, "06 01"},
        {u"é😀"_s, "06 0D C3A9 F09F9880"},
        {QDateTime::fromMSecsSinceEpoch(1000), "08 01 408F400000000000"},
        {QByteArray(""), "0C 01"},
        {QByteArray("\0\xFF", 2), "0C 05 00FF"},
    };
    for (const auto& [value, notation] : cases) {
        EXPECT_EQ(encoded(value), bytesOf(notation)) << notation;
        EXPECT_EQ(decoded(notation), value) << notation;
    }
    // 0x10000000 is one more than the largest 29-bit signed integer, so it goes out as the double
    // 2^28.
    EXPECT_EQ(encoded(0x10000000), bytesOf("05 41B0000000000000"));
    EXPECT_EQ(decoded("00"), Value());
}

TEST(AmfTest, ALargeGraphGivesTheSameBytesInPiecesAsAtOnceAndReadsBackWhole)
{
    // Texts of every length up to a few words recur, some far from ASCII after a long ASCII start, beside bytes
    // long enough to be shared and a text longer than the room that the writer makes ahead.
    const auto rack = make<Rack>();
    QStringList names;
    for (int number = 0; number < 6000; ++number) {
        const auto tool = make<Tool>();
        // Twelve names (numbers 7, 507 and so on) are 3000 ASCII letters followed by one that is
        // not. The others are cut to 1 to 17 characters, so number 3 gives "Tool" and short ones
        // come up again and again.
        const QString name = number % 500 == 7 ? QString(3000, u'a') + u"é"_s + QString::number(number)
                                               : u"Tool of rack %1"_s.arg(number % 1500).left(1 + number % 17);
        tool->setName(name);
        names.append(name);
        rack->tools().append(tool);
    }
    rack->setCounts({{QString(70'000, u'c'), 1}});
    const Value value = list({rack, QByteArray(20'000, 'b')});

    const QByteArray atOnce = encoded(value);
    QByteArray inPieces;
    int pieces = 0;
    ASSERT_TRUE(amf::encode(value, aliases, [&](QByteArrayView piece) {
        inPieces += piece;
        ++pieces;
    }));
    // With fewer pieces the comparison below would say little about texts and bytes that meet the
    // end of a piece.
    EXPECT_GT(pieces, 3);
    EXPECT_EQ(inPieces, atOnce);

    const auto decoded = amf::decode(atOnce, aliases).value().to<List<Value>>();
    ASSERT_EQ(decoded.size(), 2);
    const auto tools = decoded.at(0).to<Ref<Rack>>()->tools();
    ASSERT_EQ(tools.size(), names.size());
    for (qsizetype index = 0; index < names.size(); ++index)
        ASSERT_EQ(tools.at(index)->name(), names.at(index)) << index;
    EXPECT_EQ(decoded.at(0).to<Ref<Rack>>()->counts().firstKey().size(), 70'000);
    EXPECT_EQ(decoded.at(1).to<QByteArray>(), QByteArray(20'000, 'b'));
    // Writing what was read must give the same bytes, so the references were resolved to the same
    // sharing that the first graph had.
    EXPECT_EQ(encoded(amf::decode(atOnce, aliases).value()), atOnce);
}

TEST(AmfTest, TextsTraitsAndObjectsThatRecurAreWrittenAsReferences)
{
    const Value shared = Object::create({{u"a"_s, u"a"_s}});
    const Value value = list({QDateTime::fromMSecsSinceEpoch(0), shared, typed(u"P"_s, {{u"x"_s, u""_s}}),
                              typed(u"P"_s, {{u"x"_s, u"P"_s}}), shared});
    // The list is object 0, the date 1 and the shared object 2, so its second use is 0A 04: index
    // 2 doubled, with the lowest bit clear. The texts a, P and x are numbers 0, 1 and 2, which
    // makes 06 02 the text "P". The second P object reuses traits number 1 as 0A 05.
    const char* notation = "09 0B 01  08 01 0000000000000000  0A 0B 01 03'a' 06 00 01"
                           "0A 13 03'P' 03'x' 06 01  0A 05 06 02  0A 04";

    EXPECT_EQ(encoded(value), bytesOf(notation));
    EXPECT_EQ(encoded(decoded(notation)), bytesOf(notation));
}

TEST(AmfTest, EveryOtherFormIsWrittenOnRequestAndReadAsThePlainValue)
{
    const Value map = Object::create({{u"k"_s, 1}});
    const Value pairs = list({Object::create({{u"key"_s, list({})}, {u"value"_s, 1}})});
    // A form is a wrapper asked for on writing. A dictionary can be given as a map when its keys
    // are texts, or as a list of key and value pairs when they are not, as with the empty list
    // used as a key here.
    const std::tuple<Form, Value, const char*> cases[] = {
        {Form::Xml, u"<a/>"_s, "0B 09 '<a/>'"},
        {Form::XmlDocument, u"<a/>"_s, "07 09 '<a/>'"},
        {Form::ArrayCollection, list({1}), "0A 07 43'flex.messaging.io.ArrayCollection' 09 03 01 0401"},
        {Form::IntVector, list({1, -2}), "0D 05 00 00000001 FFFFFFFE"},
        {Form::UintVector, list({4294967294.0}), "0E 03 00 FFFFFFFE"},
        {Form::DoubleVector, list({0.5}), "0F 03 00 3FE0000000000000"},
        {Form::ObjectVector, list({true}), "10 03 00 03'*' 03"},
        {Form::AssociativeArray, map, "09 01 03'k' 0401 01"},
        {Form::ObjectProxy, map, "0A 07 3B'flex.messaging.io.ObjectProxy' 0A 0B 01 03'k' 0401 01"},
        {Form::Dictionary, map, "11 03 00 06 03'k' 0401"},
        {Form::Dictionary, pairs, "11 03 00 09 01 01 0401"},
    };
    for (const auto& [form, plain, notation] : cases) {
        EXPECT_EQ(encoded(inForm(form, plain)), bytesOf(notation)) << notation;
        // Reading drops the form, so the value that comes back must be written just as the plain
        // one is.
        EXPECT_EQ(encoded(decoded(notation)), encoded(plain)) << notation;
    }
    // An array with both named and numbered items becomes one object, in which the first numbered
    // item has the key "0". A dictionary's integer key likewise becomes text.
    EXPECT_EQ(decoded("09 03 03'k' 0401 01 0402")[u"0"], Value(2));
    EXPECT_EQ(decoded("11 03 00 0407 03")[u"7"], Value(true));
}

TEST(AmfTest, ARecordTakesTheMembersItKnowsAndOnlyTheWireRunsItsEffects)
{
    // The traits byte 1B means one fixed member and room for dynamic ones. The fixed member "odd"
    // is unknown to the record and has to be read past to reach "name", which arrives as a dynamic
    // member.
    const char* notation = "0A 1B 03'T' 07'odd' 09 01 01  09'name' 06 07'mop' 01";

    const auto tool = decoded(notation).to<Ref<Tool>>();
    EXPECT_EQ(tool->name(), u"mop"_s);
    EXPECT_EQ(tool->initial(), u"m"_s);
    EXPECT_EQ(encoded(tool), bytesOf("0A 33 03'T' 0F'initial' 09'name' 09'rack' 06 03'm' 06 07'mop' 01"));

    // A snapshot already holds the results of effects, so reading one must not run them again.
    // These bytes carry no initial, and it stays null.
    const auto restored = amf::decode(bytesOf(notation), aliases, amf::Source::Snapshot)->to<Ref<Tool>>();
    EXPECT_EQ(restored->name(), u"mop"_s);
    EXPECT_TRUE(restored->initial().isNull());
}

TEST(AmfTest, AGraphKeepsItsSharedRecordsLinksAndMapsWhereverItIsEntered)
{
    const auto rack = make<Rack>();
    rack->setTools({make<Tool>(), make<Tool>()});
    for (const auto& tool : rack->tools())
        tool->setRack(rack);
    rack->setFavorite(rack->tools().last());
    rack->setCounts({{u""_s, 1}});
    rack->setOrders({{u"a"_s, 2}});
    // The list starts at the favourite, so the writer reaches the rack through the tool's link
    // first and meets it again as the second item.
    const QByteArray bytes = encoded(list({rack->favorite(), rack}));
    // A filter that hides every tool must not change the bytes: the writer goes by the whole list
    // and not by what the filter lets through.
    rack->tools().setFilter([](const auto&) { return false; });
    EXPECT_EQ(encoded(list({rack->favorite(), rack})), bytes);

    const auto roots = amf::decode(bytes, aliases, amf::Source::Snapshot)->to<List<Value>>();
    const auto copy = roots.last().to<Ref<Rack>>();
    ASSERT_EQ(copy->tools().size(), 2);
    EXPECT_EQ(copy->favorite(), roots.first().to<Ref<Tool>>());
    EXPECT_EQ(copy->favorite(), copy->tools().last());
    EXPECT_EQ(copy->tools().first()->rack(), copy);
    EXPECT_EQ(copy->tools().last()->rack(), copy);
    EXPECT_EQ(copy->counts(), rack->counts());
    EXPECT_EQ(copy->orders(), rack->orders());
}

/// Two racks that only the list holds. They share one list of tools, whose tools link back to the first rack, and the
/// second rack's favourite is one of them.
Value racksHeldOnlyByTheirList()
{
    const auto first = make<Rack>();
    const auto second = make<Rack>();
    first->setTools({make<Tool>(), make<Tool>()});
    for (const auto& tool : first->tools())
        tool->setRack(first);
    second->setTools(first->tools());
    second->setFavorite(first->tools().last());
    second->setCounts({{u"a"_s, 1}});
    return list({first, second});
}

TEST(AmfTest, WhatIsHeldOnceIsWrittenInFullAndWhatIsSharedOrLinkedBackAsAReference)
{
    // The list is a temporary, so nothing but the list holds the racks while they are written.
    const QByteArray bytes = encoded(racksHeldOnlyByTheirList());

    const auto racks = amf::decode(bytes, aliases, amf::Source::Snapshot)->to<RefList<Rack>>();
    ASSERT_EQ(racks.size(), 2);
    const auto first = racks.first();
    const auto second = racks.last();
    ASSERT_EQ(first->tools().size(), 2);
    EXPECT_EQ(second->tools(), first->tools());
    EXPECT_EQ(second->favorite(), first->tools().last());
    EXPECT_EQ(first->tools().first()->rack(), first);
    EXPECT_EQ(first->tools().last()->rack(), first);
    EXPECT_EQ(second->counts(), (Map<int>{{u"a"_s, 1}}));
    // The racks are now held by local variables as well, and that must not change the bytes.
    EXPECT_EQ(encoded(racks), bytes);
}

TEST(AmfTest, NothingDecodedOwnsItself)
{
    // 09 00 refers to object 0, the very list being read. Such a reference to an unfinished
    // container gives null, since the list would otherwise keep itself alive.
    EXPECT_EQ(encoded(decoded("09 03 01 09 00")), encoded(list({nullptr})));
    EXPECT_EQ(decoded("0A 0B 01 03'a' 0A 00 01")[u"a"], Value());
    EXPECT_EQ(decoded("0A 07 43'flex.messaging.io.ArrayCollection' 0A 00"), Value());

    // A rack whose tool links to a second rack, which owns the first and is owned by it.
    const std::weak_ptr rack =
        decoded("0A 0B 03'R' 11'favorite' 0A 0B 03'T' 09'rack' 0A 01 09'next' 0A 00 01 01  08 0A 04 01")
            .to<Ref<Rack>>();
    // The decoded value is gone after the statement above, so a rack still alive here would be
    // held by the ring of racks.
    EXPECT_TRUE(rack.expired());
}

/// A flat list of lists, each of which holds the one before it.
QByteArray chainOfReferences(int length)
{
    // Each list refers to one already written, so the bytes nest hardly at all while the values
    // nest as deep as the chain is long.
    List<Value> chain{list({})};
    while (chain.size() < length)
        chain.append(list({chain.last()}));
    return encoded(chain);
}

TEST(AmfTest, BadInputGivesAnErrorAndItsReason)
{
    // The counts with FFFFFFFF claim 268,435,455 bytes or items that do not follow, and must end
    // in an error. 0A 07 names a class that reads its own body, which cannot be read past when the
    // class is unknown. Depth is limited both for nested bytes and for nesting built up through
    // references.
    const std::pair<QByteArray, const char*> cases[] = {
        {{}, "ends too early"},
        {bytesOf("12"), "unknown type"},
        {bytesOf("01 01"), "after the end"},
        {bytesOf("06 00"), "leads nowhere"},
        {bytesOf("09 00"), "leads nowhere"},
        {bytesOf("0A 01"), "leads nowhere"},
        {bytesOf("06 FFFFFFFF 'a'"), "ends too early"},
        {bytesOf("0C FFFFFFFF 00"), "ends too early"},
        {bytesOf("09 FFFFFFFF 01 01"), "ends too early"},
        {bytesOf("0A FFFFFFF3 01 01"), "ends too early"},
        {bytesOf("0F FFFFFFFF 00"), "ends too early"},
        {bytesOf("11 FFFFFFFF 00"), "ends too early"},
        {bytesOf("0A 07 03'X' 01"), "unknown class"},
        {bytesOf("09 03 01").repeated(100'000), "too deeply"},
        {chainOfReferences(300), "too deeply"},
    };
    for (const auto& [bytes, reason] : cases) {
        QString error;
        EXPECT_FALSE(amf::decode(bytes, aliases, amf::Source::Wire, &error));
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(reason)) << bytes.left(12).toHex().toStdString();
    }
    EXPECT_TRUE(amf::decode(chainOfReferences(100), aliases));
}

TEST(AmfTest, AnyChangedByteGivesAValueOrAReasonAndWhatIsReadCanBeWritten)
{
    const auto rack = make<Rack>();
    rack->setTools({make<Tool>()});
    rack->tools().first()->setRack(rack);
    rack->tools().first()->setName(u"mop"_s);
    rack->setFavorite(rack->tools().first());
    rack->setCounts({{u"a"_s, 1}});
    const Value map = Object::create({{u"k"_s, 1.5}, {u"mop"_s, QDateTime::fromMSecsSinceEpoch(7)}});
    // The sample holds records, a typed object, bytes and several special forms, so that changed
    // bytes land in many kinds of markers, counts and references.
    const QByteArray sample = encoded(list({
        rack,
        typed(u"P"_s, {{u"x"_s, u"mop"_s}, {u"y"_s, QByteArray("\1\2")}}),
        inForm(Form::Xml, u"<a/>"_s),
        inForm(Form::ArrayCollection, list({rack, -300})),
        inForm(Form::IntVector, list({1, -2})),
        inForm(Form::ObjectVector, list({map})),
        inForm(Form::AssociativeArray, map),
        inForm(Form::ObjectProxy, map),
        inForm(Form::Dictionary, list({Object::create({{u"key"_s, map}, {u"value"_s, 1}})})),
    }));

    for (const QByteArray& bytes : withOneByteChanged(sample)) {
        QString error;
        // Read as a snapshot, so no effects run on the damaged records.
        const auto value = amf::decode(bytes, aliases, amf::Source::Snapshot, &error);
        ASSERT_TRUE(value || !error.isEmpty()) << bytes.toHex().toStdString();
        // Whatever damage still reads as a value must stay within what the writer accepts, its
        // limit on depth included.
        if (value)
            ASSERT_TRUE(amf::encode(*value, aliases)) << bytes.toHex().toStdString();
    }
}

TEST(AmfTest, WhatCouldNotBeReadBackIsNotWritten)
{
    Value value;
    // The reader turns down 300 levels too, so the writer refuses them rather than produce bytes
    // that cannot be read back.
    for (int depth = 0; depth < 300; ++depth)
        value = list({value});
    EXPECT_FALSE(amf::encode(value, aliases));
}

} // namespace
} // namespace vz::test
