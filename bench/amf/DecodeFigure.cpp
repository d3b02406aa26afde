/*
 * Weighs decoding an AMF answer full of records against reading the same records from JSON. The
 * figure at the end encodes both forms once, untimed, and ratio() then times the two readers in
 * turn over those unchanged bytes. Either reader ends the program when it gets too little out of
 * its bytes, so a decoder that gives up early cannot pass as a fast one. One alias table serves
 * encoding and decoding alike.
 */
#include "bench/Figure.h"
#include "platform/amf/Form.h"
#include "platform/records/Record.h"
#include "platform/remoting/Messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vz::bench {
namespace {

constexpr int recordCount = 100'000;

class Task : public Record {
    VZ_RECORD(Task, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(QString, name, setName)
    VZ_FIELD(QString, description, setDescription)
    VZ_FIELD(QString, area, setArea)
    VZ_FIELD(QString, notes, setNotes)
    VZ_FIELD(int, order, setOrder)
    VZ_FIELD(double, weight, setWeight)
    VZ_FIELD(bool, active, setActive)
    VZ_FIELD(QDateTime, updated, setUpdated)
};

VZ_DEFINE_RECORD(Task)

RefList<Task> someTasks()
{
    RefList<Task> tasks;
    for (int index = 0; index < recordCount; ++index) {
        const auto task = make<Task>();
        task->setId(QString::number(500'000 + index));
        task->setName(u"Service %1"_s.arg(index));
        task->setDescription(u"Vacuum the carpet and empty the bins of room %1"_s.arg(index));
        task->setArea(u"Floor %1"_s.arg(index % 20));
        task->setOrder(index);
        task->setWeight(index % 7 + 0.5);
        task->setActive(index % 3 != 0);
        // One minute apart. The sum is reckoned in int and peaks at 1,770,000,000 + 60 × 99,999 =
        // 1,775,999,940, below the limit of 2,147,483,647; beyond some six million records it
        // would overflow.
        task->setUpdated(QDateTime::fromSecsSinceEpoch(1'770'000'000 + 60 * index));
        tasks.append(task);
    }
    return tasks;
}

QByteArray jsonOf(const RefList<Task>& tasks)
{
    QJsonArray array;
    for (const auto& task : tasks) {
        array.append(QJsonObject{{u"id"_s, task->id()},
                                 {u"name"_s, task->name()},
                                 {u"description"_s, task->description()},
                                 {u"area"_s, task->area()},
                                 {u"notes"_s, QJsonValue::Null},
                                 {u"order"_s, task->order()},
                                 {u"weight"_s, task->weight()},
                                 {u"active"_s, task->active()},
                                 {u"updated"_s, task->updated().toMSecsSinceEpoch()}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

/// Reads every value in the cheapest way: in order, with no look-up by name, and a date as its number.
void readJson(const QByteArray& json)
{
    double sum = 0;
    for (const QJsonArray entries = QJsonDocument::fromJson(json).array(); const QJsonValue entry : entries) {
        for (const QJsonObject object = entry.toObject(); const QJsonValue value : object)
            sum += value.isString() ? double(value.toString().size()) : value.toDouble(value.toBool());
    }
    // The ids alone add six characters a record, 600,000 in all, so a sum below the record count
    // means that the parser gave up and left an empty array.
    if (sum < recordCount)
        qFatal("The JSON was not read.");
}

void readAmf(const QByteArray& bytes, const AliasTable& aliases)
{
    if (remoting::decodeAnswer(bytes, aliases).value().result.to<RefList<Task>>().size() != recordCount)
        qFatal("The answer was not read.");
}

const Figure decode("amf-decode", 2, [] {
    const AliasTable aliases{{u"Task"_s, Task::staticRecordType()}};
    const QByteArray json = jsonOf(someTasks());
    const remoting::Answer answer{.result = amf::inForm(amf::Form::ArrayCollection, someTasks())};
    const QByteArray bytes = remoting::encodeAnswer(answer, aliases)->join();
    return ratio(timed([&] { readAmf(bytes, aliases); }), timed([&] { readJson(json); }));
});

} // namespace
} // namespace vz::bench
