/*
 * Posts the files of an inspection from a queue. They are first collected in m_waiting, pictures
 * before signatures; fillSlots() then moves them to m_inFlight, and each arrival in finish() calls
 * it again until both are empty. The first failure empties the queue and takes out both callbacks,
 * so files still on their way can finish without changing the outcome.
 */
#include "features/upload/InspectionPictureUploader.h"

#include "features/upload/UploadAnswer.h"
#include "features/upload/UploadContent.h"
#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "platform/http/Form.h"
#include "store/pictures/PictureUtils.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>

namespace vz {

namespace {

constexpr auto pictureTarget = "app/xml/ImageCaptureAction.do"_L1;
constexpr auto signatureTarget = "app/xml/SignatureCaptureJPGAction.do"_L1;
constexpr int signatureQuality = 90;

} // namespace

InspectionPictureUploader::InspectionPictureUploader(Ref<Inspection> inspection, Ref<const CurrentUser> user)
    : m_inspection(std::move(inspection)), m_user(std::move(user))
{}

// Signatures are drawn and written before anything is sent, so one that cannot be written holds
// back the pictures too.
void InspectionPictureUploader::uploadInspectionPicturesSignatures(Callback<> success, Callback<FileFailure> failure)
{
    m_success = std::move(success);
    m_failure = std::move(failure);
    queuePictures();
    if (queueSignatures())
        fillSlots();
    else
        fail(FileFailure::NotWritten);
}

// Holds one callback: a second call while files are on their way replaces the first.
void InspectionPictureUploader::whenIdle(Callback<> callback)
{
    if (m_inFlight.empty())
        callback();
    else
        m_idle = std::move(callback);
}

void InspectionPictureUploader::queuePictures()
{
    for (const NumberedDetail& entry : numberedDetails(*m_inspection)) {
        if (entry.hasPictureFile())
            m_waiting.push_back({entry.fileID(), pictureTarget, entry.detail->imageURL()});
    }
}

// Stops with false at the first signature that gives a null path; an inspection without signatures
// gives true. What queueSignature() returns is also set on the inspection.
bool InspectionPictureUploader::queueSignatures()
{
    if (const auto drawing = verivezevSignatureOf(*m_inspection)) {
        m_inspection->setVerivezevSignature(queueSignature(*drawing, u"1"_s, PictureUtils::verivezevSignaturePrefix));
        if (m_inspection->verivezevSignature().isNull())
            return false;
    }
    if (const auto drawing = clientSignatureOf(*m_inspection)) {
        m_inspection->setClientSignature(queueSignature(*drawing, u"2"_s, PictureUtils::clientSignaturePrefix));
        return !m_inspection->clientSignature().isNull();
    }
    return true;
}

/// Gives the path of the new picture; null when it could not be written.
QString InspectionPictureUploader::queueSignature(const SignatureDrawing& drawing, const QString& fileID,
                                                  QLatin1StringView prefix)
{
    QBuffer jpeg;
    if (!drawing.toImage().save(&jpeg, "JPEG", signatureQuality))
        return {};
    const QString path = PictureUtils::savePictureToDisk(jpeg.data(), prefix);
    if (!path.isNull()) {
        m_waiting.push_back({fileID, signatureTarget, path});
        return path;
    }
    // errno must be read right after the failed write, before another call can change it.
    m_writeFault = storageFaultOf(errno);
    if (m_writeFault != StorageFault::OutOfSpace)
        return {};
    // On a full disk only the upload frees space. The strokes stay in the snapshot until the server has the image.
    m_waiting.push_back({fileID, signatureTarget, {}, jpeg.data()});
    return u""_s;
}

void InspectionPictureUploader::fillSlots()
{
    // With 7 files, 5 start at once and 2 wait; each arrival then frees a slot for the next. A
    // picture that is gone takes no slot.
    while (m_inFlight.size() < MAX_PICTURES && !m_waiting.empty()) {
        Entry next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!send(std::move(next)))
            return fail(FileFailure::NotReceived);
    }
    // Nothing waits here any more, so an empty list means that all is done. That includes having
    // had nothing to send, in which case success is called before the upload call returns.
    if (m_inFlight.empty())
        std::exchange(m_success, {})();
}

bool InspectionPictureUploader::send(Entry entry)
{
    FormFile content{u"fileData"_s, PictureUtils::fileNameOf(entry.path), entry.content};
    if (entry.path.isNull()) {
        content.fileName = u"signature%1.jpg"_s.arg(entry.fileID);
    } else {
        // A picture can go while it waits: an earlier attempt still had it on its way, and the server now has it.
        QFile file(PictureUtils::resolvePicturePath(entry.path));
        if (!file.open(QIODevice::ReadOnly))
            return !file.exists();
        content.content = file.readAll();
        // readAll() gives what it got up to an error, so only error() tells a cut-off picture from
        // a whole one.
        if (file.error() != QFile::NoError)
            return false;
    }

    const auto& location = m_inspection->serviceLocation();
    const FormFields fields{
        {u"userName"_s, m_user->userName()},
        {u"passWord"_s, m_user->password()},
        {u"inspectionID"_s, m_inspection->remoteId()},
        {u"slID"_s, location ? location->id() : QString()},
        {u"fileID"_s, entry.fileID},
    };
    const HttpRequest post = uploadRequest(QUrl(Constants::HTTP_serverName() + entry.target), fields, content);

    // Both callbacks hold this iterator, which a std::list keeps valid while other requests are
    // added and erased. finish() erases the request with its call and timer, so it must run only
    // once for each.
    const auto request = m_inFlight.emplace(m_inFlight.end());
    request->entry = std::move(entry);
    request->call = HttpClient::current().post(
        post, {this, [this, request](const HttpResponse& response) { finish(request, &response); }});
    request->timeout.start(uploadTimeout, [this, request] { finish(request, nullptr); });
    return true;
}

void InspectionPictureUploader::finish(std::list<FileRequest>::iterator request, const HttpResponse* response)
{
    const bool hasArrived = response && isStoredFile(*response);
    if (hasArrived)
        PictureUtils::deletePictureFromDisk(request->entry.path);
    m_inFlight.erase(request);
    // While files wait, five are on their way, so an empty list here means that none waits either.
    // The idle callback runs before the outcome of the last file is handled.
    if (m_inFlight.empty())
        std::exchange(m_idle, {})();

    if (hasArrived)
        fillSlots();
    else
        fail(response && response->error == HttpError::Certificate ? FileFailure::Untrusted : FileFailure::NotReceived);
}

// The callback is taken out before it is called, so that a file that fails later does not report a
// second time.
void InspectionPictureUploader::fail(FileFailure failure)
{
    m_waiting.clear();
    m_success = {};
    std::exchange(m_failure, {})(failure);
}

} // namespace vz
