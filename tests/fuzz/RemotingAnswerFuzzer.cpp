// The body of a remoting answer, as the channel reads it.
#include "FuzzTarget.h"
#include "model/ServerContract.h"
#include "model/locations/ServiceLocation.h"
#include "platform/amf/Amf.h"
#include "platform/remoting/Messages.h"

namespace vz::fuzz {

using remoting::Answer;

// Three forms of four results each make twelve answers, and the fault makes a thirteenth.
std::vector<QByteArray> seeds()
{
    const auto location = make<ServiceLocation>();
    location->setClientName(u"Harbor Tower"_s);
    location->setJobTemplateIDs({u"3"_s, u"4"_s});
    // The same location stands twice in the list, so the encoder meets an object it has already
    // written.
    const Value results[] = {
        7,
        List<Value>{location, location, Object::create({{u"when"_s, QDateTime::fromSecsSinceEpoch(1e9)}})},
        Object::create({{u"id"_s, u"12"_s}, {u"bytes"_s, QByteArray("\x00\x01", 2)}, {u"ratio"_s, 0.5}}),
        everyRecord(classAliases()),
    };

    std::vector<QByteArray> seeds;
    Answer answer = Answer::to({.messageId = u"M"_s, .dsId = u"D"_s});
    for (const auto form : {Answer::Full, Answer::FullWithSmallMessage, Answer::Small}) {
        for (const Value& result : results) {
            answer.form = form;
            answer.result = result;
            seeds.push_back(remoting::encodeAnswer(answer, classAliases())->join());
        }
    }
    // The answer is reused, so the fault goes out in the last form of the loop, Small, with the
    // last result still set.
    answer.fault = Fault{.text = u"no"_s, .code = u"Server.Processing"_s, .body = u"detail"_s};
    seeds.push_back(remoting::encodeAnswer(answer, classAliases())->join());
    return seeds;
}

// Input that does not decode is a proper outcome and ends here.
void run(QByteArrayView input)
{
    const auto answer = remoting::decodeAnswer(input, classAliases());
    if (!answer)
        return;

    // What arrives may be kept in an inspection, whose snapshot must read back.
    const auto encoded = amf::encode(answer->result, classAliases());
    // A result that cannot be encoded is accepted as well. What does encode must decode, but the
    // two values are not compared.
    check(!encoded || amf::decode(*encoded, classAliases()), "a decoded result that is written reads back");
}

} // namespace vz::fuzz
