/*
 * Measures two costs of composing in a signed-in app: the instructions of a tap that chooses many
 * recipients, and the memory that posting large attachments takes. For the first, growth() asks
 * for samples with more and more persons, and each sample opens the form afresh, measures the tap
 * alone and goes back. The second swaps the test server for a socket that discards what it gets,
 * then compares the rise in peak memory with the size of the files.
 */
#include "bench/Figure.h"
#include "bench/ScriptGarbage.h"
#include "devserver/data/DemoInbox.h"
#include "features/workorders/compose/WorkOrderDataManager.h"
#include "model/Constants.h"
#include "platform/records/Conversions.h"
#include "support/app/RunningApp.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

namespace vz::bench {
namespace {

using namespace test;

// The order of the members matters: `running` is built from the device and the clock, so they come
// first and are destroyed after it.
struct SignedIn {
    SignedIn()
    {
        running.signIn(demo::dispatch);
        running.ui.waitFor(demo::coffeeSpill.name);
        running.waitForWrites();
    }

    FakeDevice device;
    ManualClock clock;
    RunningApp running{device, clock, FormFactor::Phone};
};

/// Two message types, and `count` persons in the "select" group who all receive the first.
Value locationData(int count)
{
    const RefList<MessagePerson> persons;
    const List<bool> members;
    for (int number = 0; number < count; ++number) {
        persons.append(make<MessagePerson>(idText(number), make<Name>(u"Person"_s, idText(number))));
        members.append(true);
    }
    const RefList<MessageType> types{make<MessageType>(demo::cleaning.id, demo::cleaning.name),
                                     make<MessageType>(demo::repair.id, demo::repair.name)};
    // The membership lists run parallel to the message types: the first holds `count` times true,
    // for cleaning, and the second is empty, for repair.
    return Object::create({{u"potentialClientRecipients"_s, Object::create({{u"select"_s, persons}})},
                           {u"clientMessageTypeMembershipArray"_s, List<Value>{Value(members), Value(List<bool>())}},
                           {u"messageTypes"_s, types}});
}

/// Taps the message type whose recipients are all `count` persons of the group, which chooses them all.
Sample tappingAType(RunningApp& running, int count)
{
    // The substitute answer must be in place before the form opens and asks for it. Finding the
    // row and collecting garbage also come before costOf(), so that they stay out of the cost.
    return [&running, count] {
        running.server.arrange(u"getServiceLocationWorkOrderData"_s,
                               {.kind = dev::Mishap::Substitute, .result = locationData(count)});
        running.open(routes::workOrderForward({running.server.world().workOrder(demo::ceilingLeak.id).message}));
        running.ui.waitFor(demo::cleaning.name);
        const QPointF row = running.ui.centreOf(demo::cleaning.name);
        collectScriptGarbage();
        const double cost = costOf([&] { running.ui.tapAt(row); });
        if (running.ui.find("clientContacts").property("chosenNames").toStringList().size() != count)
            qFatal("The tap has not chosen everybody.");
        running.ui.back();
        return cost;
    };
}

const Figure recipientsGrowth("recipients-growth", 12, [] {
    useTestSettings();
    SignedIn user;
    return growth([&](int count) { return tappingAType(user.running, count); }, 200);
});

double statusMiB(const QByteArray& field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        qFatal("The memory of this process cannot be read.");
    // The kernel gives these fields in kB: after "VmRSS:", a line such as "VmRSS: 204800 kB"
    // leaves 204800, which makes 200 MiB. The field must be present and include its colon.
    const QByteArray text = status.readAll();
    return double(*leadingInteger(QString::fromLatin1(text.sliced(text.indexOf(field) + field.size())).trimmed()))
           / 1024;
}

void forgetPeakMemory()
{
    // Writing 5 here makes Linux set the peak, VmHWM, back to the memory now resident. Without a
    // buffer the write reaches the kernel at once, so its result tells whether that worked.
    QFile references(u"/proc/self/clear_refs"_s);
    if (!references.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || references.write("5") != 1)
        qFatal("The peak memory of this process cannot be reset.");
}

/// Takes the server's place and keeps nothing, so that only the sender's memory counts.
class Sink : public QTcpServer {
public:
    explicit Sink(quint16 port)
    {
        if (!listen(QHostAddress::LocalHost, port))
            qFatal("The server's port is taken.");
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            // The sink lives in the process being measured. With at most 1 MiB of unread data per
            // socket, a slow reader holds the sender up instead of adding to the peak.
            socket->setReadBufferSize(1 << 20);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { received += socket->readAll().size(); });
        });
    }

    qint64 received = 0;
};

const Figure postMemory("post-memory", 2.2, [] {
    constexpr qint64 total = Constants::MAX_ATTACHMENT_UPLOAD_SIZE;
    constexpr int fileCount = 10;
    useTestSettings();
    SignedIn user;
    const RefList<Attachment> files;
    for (int number = 0; number < fileCount; ++number) {
        const QString path = user.running.fileWith(idText(number) + ".pdf"_L1, {});
        // Stretches the file without passing its contents through this process.
        QFile::resize(path, total / fileCount);
        files.append(make<Attachment>(path));
        files.last()->setId(idText(number));
    }
    // The port is read before the server stops, since the sink has to listen where the app will
    // send.
    const auto port = quint16(user.running.server.url().port());
    user.running.server.stop();
    user.running.ui.settle();
    Sink sink(port);

    // Comes after all preparation, or the peak of signing in would hide that of the post.
    forgetPeakMemory();
    const double before = statusMiB("VmRSS:");
    WorkOrderDataManager service;
    Post post;
    if (!post.addAttachments(files, Post::InternalFiles::None).isEmpty())
        qFatal("The files were refused.");
    service.saveReply(post, {});
    user.running.ui.waitUntil([&sink] { return sink.received >= total; });
    const double extra = statusMiB("VmHWM:") - before;
    return Measurement{extra / (total >> 20), QString::asprintf("%.0f MiB / %lld MiB", extra, total >> 20)};
});

} // namespace
} // namespace vz::bench
