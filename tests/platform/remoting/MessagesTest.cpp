/*
 * Checks that remoting requests and answers are written to AMF packets and read back correctly.
 * Expected bytes are given in a notation of hexadecimal digits and quoted text, which bytesOf
 * turns into bytes. Encoders return a list of pieces that must be joined before they are compared
 * or decoded. Most tests go through encodeRequest, decodeRequest, encodeAnswer and decodeAnswer;
 * those on AMF 0 and on changed bytes call amf::decodePacket directly.
 */
#include "platform/remoting/Messages.h"
#include "../amf/Bytes.h"
#include "platform/amf/Packet.h"
#include "platform/records/Record.h"
#include "support/Fixture.h"

#include <QUuid>

namespace vz::test {
namespace {

using namespace remoting;

// Holds version 3, no headers and one body with its length left open, up to the marker that
// switches to AMF 3, so a test can append any AMF 3 value. It must stay above smallAcknowledge,
// which is built from it at start-up.
const QByteArray resultEnvelope = "0003 0000 0001 000B'/2/onResult' 0000 FFFFFFFF 11";
// The small form names no members: flags say which values follow, in order. The high bit of A9
// announces the second flag byte, 05, and a decoder must step over values whose flags it does not
// know to reach the correlation id.
const QByteArray smallAcknowledge =
    resultEnvelope
    + "0A 07 07'DSK'  A9 05  06 05'ok'  0A 0B 01 09'DSId' 06 03'D' 01  05 0000000000000000  0C 03 00  03"
      "02  0C 21 00112233445566778899AABBCCDDEEFF  00";
const QByteArray amf0Packet =
    "0000 0001 0001'h' 01 FFFFFFFF 0A 00000006  00 3FF8000000000000  01 01  0B 408F400000000000 0000"
    "10 0001'P' 0001'x' 05 0000 09  07 0001  08 00000000 0001'k' 0C 00000001'v' 0000 09  0000";

TEST(MessagesTest, ACallIsAnArrayOfOneRemotingMessage)
{
    const Request call{Request::Call, u"/2"_s, u"M"_s, u"D"_s, u"svc"_s, u"op"_s, {7, nullptr}};
    // The length A7 is 167 bytes, counted from the array marker 0A to the end, so adding or
    // lengthening a member here changes it too.
    const QByteArray bytes =
        bytesOf("0003 0000 0001 0004'null' 0002'/2' 000000A7  0A 00000001 11"
                "0A 8113 4F'flex.messaging.messages.RemotingMessage' 09'body' 11'clientId' 17'destination' 0F'headers'"
                "13'messageId' 13'timestamp' 15'timeToLive' 13'operation' 0D'source'"
                "09 05 01 0407 01  01  06 07'svc'  0A 0B 01 09'DSId' 06 03'D' 01  06 03'M' 0400 0400 06 05'op' 01");

    EXPECT_EQ(encodeRequest(call, {})->join(), bytes);
    // Reading and writing again gives the same bytes, so the decoder loses nothing that the
    // encoder needs.
    EXPECT_EQ(encodeRequest(decodeRequest(bytes, {}).value(), {})->join(), bytes);
}

TEST(MessagesTest, ALargeByteArrayIsSharedWithTheRequestNotCopied)
{
    const QByteArray file(1 << 20, 'x');
    // The encoder hands out pieces instead of one buffer, so the megabyte can stay a piece of its
    // own that shares its storage with the caller's array.
    const auto pieces = encodeRequest({.arguments = {Object::create({{u"file"_s, file}})}}, {}).value();

    EXPECT_TRUE(std::ranges::any_of(pieces, [&](const QByteArray& piece) { return piece.isSharedWith(file); }));
    EXPECT_TRUE(decodeRequest(pieces.join(), {})->arguments.at(0)[u"file"] == file);
}

TEST(MessagesTest, ASmallAcknowledgeIsReadByItsFlagsPastMembersThatWeDoNotKnow)
{
    const Answer answer = decodeAnswer(bytesOf(smallAcknowledge), {}).value();

    EXPECT_EQ(answer.responseUri, u"/2"_s);
    EXPECT_EQ(answer.result, Value(u"ok"_s));
    EXPECT_EQ(answer.dsId, u"D"_s);
    EXPECT_EQ(answer.correlationId, u"00112233-4455-6677-8899-AABBCCDDEEFF"_s);
    EXPECT_FALSE(answer.fault);
}

TEST(MessagesTest, EveryFormOfAnswerReadsBack)
{
    Answer answer = Answer::to({.messageId = u"M"_s, .dsId = u"D"_s});
    answer.result = 7;
    // The form changes the bytes but not what is read. The id M is no UUID, so the small form must
    // be able to carry it other than as 16 bytes.
    for (const auto form : {Answer::Full, Answer::FullWithSmallMessage, Answer::Small}) {
        answer.form = form;
        const QByteArray bytes = encodeAnswer(answer, {})->join();
        const Answer read = decodeAnswer(bytes, {}).value();
        EXPECT_EQ(bytes.contains("DSK"), form == Answer::Small);
        EXPECT_EQ(bytes.contains("smallMessage"), form == Answer::FullWithSmallMessage);
        EXPECT_EQ(std::tie(read.result, read.correlationId, read.dsId),
                  std::tie(answer.result, answer.correlationId, answer.dsId));
    }
}

TEST(MessagesTest, AnErrorMessageAndAPlainStatusObjectAreFaults)
{
    const QByteArray envelope = "0003 0000 0001 000B'/1/onStatus' 0000 FFFFFFFF";
    // The envelope ends before the value, because the first message switches to AMF 3 with 11
    // while the second is a plain AMF 0 object. Its code and description must fill the same fault
    // as faultCode and faultString.
    for (const char* message : {"11 0A 23 49'flex.messaging.messages.ErrorMessage' 13'faultCode' 17'faultString'"
                                "06 03'C' 06 05'no'",
                                "03 0004'code' 02 0001'C' 000B'description' 02 0002'no' 0000 09"}) {
        const Fault fault = decodeAnswer(bytesOf(envelope + message), {}).value().fault.value();
        EXPECT_EQ(fault.code, u"C"_s);
        EXPECT_EQ(fault.text, u"no"_s);
    }
}

TEST(MessagesTest, AnErrorMessageCarriesEveryMemberOfItsClass)
{
    Answer answer = Answer::to({.responseUri = u"/1"_s, .messageId = u"M"_s, .dsId = u"D"_s});
    answer.fault = Fault{.text = u"no"_s, .code = u"C"_s};
    const QByteArray before =
        bytesOf("0003 0000 0001"                                      // version 3, no headers, one body
                "000B'/1/onStatus' 0000 000000F8"                     // target, no response, the length of the value
                "11 0A 8153 49'flex.messaging.messages.ErrorMessage'" // in AMF 3, an object of 13 sealed members
                "09'body' 11'clientId' 17'destination' 0F'headers' 13'messageId' 13'timestamp' 15'timeToLive'"
                "1B'correlationId' 13'faultCode' 17'faultString' 17'faultDetail' 13'rootCause' 19'extendedData'"
                "01  01  06 01"                                      // no body, no client id, an empty destination
                "0A 0B 01 09'DSId' 06 03'D' 01"                      // the headers: an anonymous object
                "06 49");                                            // the message id, a new one of 36 characters
    const QByteArray after = bytesOf("04 00  04 00"                  // timestamp and time to live
                                     "06 03'M'  06 03'C'  06 05'no'" // the request's id, the code and the text
                                     "01  01  01");                  // no detail, no root cause, no extended data

    const QByteArray bytes = encodeAnswer(answer, {})->join();
    // The id is new in each run, so its 36 characters are cut out, checked to be a UUID and put
    // back between the fixed parts. The 49 before it is hexadecimal for 73, twice 36 plus 1.
    const QByteArray messageId = bytes.mid(before.size(), 36);
    EXPECT_FALSE(QUuid::fromString(QLatin1StringView(messageId)).isNull());
    EXPECT_EQ(bytes, before + messageId + after);
}

TEST(MessagesTest, ARequestInTheSmallFormIsAnsweredWithItsId)
{
    const QByteArray ping = bytesOf("0003 0000 0001 0004'null' 0002'/1' FFFFFFFF" // one body, its length left open
                                    "0A 00000001 11" // an AMF 0 array of one value, in AMF 3
                                    "0A 07 07'DSC'"  // the small form of a command message
                                    "88 02"          // flags: headers, and in the second byte messageIdBytes
                                    "0A 0B 01 09'DSId' 06 07'nil' 01"        // the headers
                                    "0C 21 00112233445566778899AABBCCDDEEFF" // messageIdBytes: a UUID in 16 bytes
                                    "00"                                     // flags: no correlation id
                                    "01 04 05");                             // flags: the operation, which is 5, a ping
    const Request request = decodeRequest(ping, {}).value();
    EXPECT_EQ(request.kind, Request::Ping);
    EXPECT_EQ(request.messageId, u"00112233-4455-6677-8899-AABBCCDDEEFF"_s);

    const QByteArray answer = encodeAnswer(Answer::to(request), {})->join();
    // The small form has no member names, so finding this one shows that the answer is written in
    // full. The 16 bytes of the request's id return as text of 36 characters.
    EXPECT_TRUE(answer.contains(bytesOf("1B'correlationId'")));
    EXPECT_TRUE(answer.contains(bytesOf("06 49'00112233-4455-6677-8899-AABBCCDDEEFF'")));
}

TEST(MessagesTest, AnAmf0MemberMayHaveAnEmptyName)
{
    const QByteArray packet = bytesOf("0000 0000 0001 000B'/1/onResult' 0000 FFFFFFFF"
                                      "03"                          // an anonymous object in AMF 0
                                      "0001'a' 00 3FF0000000000000" // "a": 1
                                      "0000 02 0001'b'" // "": "b", since no end marker follows the empty name
                                      "0001'c' 05"      // "c": null
                                      "0000 09");       // the empty name and the end marker end it
    const auto read = amf::decodePacket(packet, {});
    // These checks must stop the test, since the lines after them dereference the results.
    ASSERT_TRUE(read);
    const auto object = read->bodies.at(0).value.to<Ref<Object>>();
    ASSERT_TRUE(object);
    ASSERT_EQ(object->members().size(), 3);
    EXPECT_EQ(object->value(u"a"), Value(1.0));
    EXPECT_EQ(object->value(u""), Value(u"b"_s));
    EXPECT_TRUE(object->contains(u"c"));
}

TEST(MessagesTest, HeadersAndValuesInAmf0AreRead)
{
    const auto packet = amf::decodePacket(bytesOf(amf0Packet), {});

    const auto values = packet.value().headers.at(0).value.to<List<Value>>();
    // The packet has one header and no body, so the values come from the header. The date is
    // stored as the number 1000, in milliseconds.
    EXPECT_THAT(values.toQList().first(3), testing::ElementsAre(1.5, true, QDateTime::fromMSecsSinceEpoch(1000)));
    EXPECT_EQ(values.at(3).to<Ref<Object>>()->alias(), u"P"_s);
    // The fifth value is a reference, 07 0001. The array itself takes index 0, so index 1 is the
    // object before it, and both entries must be the same object.
    EXPECT_EQ(values.at(4), values.at(3));
    EXPECT_EQ(values.at(5)[u"k"], Value(u"v"_s));
}

TEST(MessagesTest, WhatIsCutShortOrNoAcknowledgeIsNoAnswer)
{
    const QByteArray whole = bytesOf(smallAcknowledge);
    // Tries each proper beginning of the message, the empty one included. The envelope leaves its
    // length open, so the decoder has to notice the missing bytes from the value itself.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(decodeAnswer(whole.first(size), {})) << size;
    // In turn: text that is no packet, a packet without a body, and a sound envelope whose value
    // is null.
    for (const QByteArray& notation : {"'<html>'"_ba, "0003 0000 0000"_ba, QByteArray(resultEnvelope + "01")})
        EXPECT_FALSE(decodeAnswer(bytesOf(notation), {})) << notation.toStdString();
}

TEST(MessagesTest, AnyChangedByteGivesAPacketOrAReason)
{
    for (const QByteArray& notation : {smallAcknowledge, amf0Packet}) {
        for (const QByteArray& bytes : withOneByteChanged(bytesOf(notation))) {
            // Declared afresh for each packet, so that the reason for one cannot pass as the
            // reason for the next. A changed byte may still give a valid packet; what is ruled out
            // is a failure without a reason.
            QString error;
            ASSERT_TRUE(amf::decodePacket(bytes, {}, &error) || !error.isEmpty()) << bytes.toHex().toStdString();
        }
    }
}

} // namespace
} // namespace vz::test
