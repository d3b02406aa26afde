#pragma once

#include "model/inspection/Inspection.h"
#include "platform/device/Timer.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/StorageFault.h"
#include "store/pictures/PicturePin.h"

#include <QObject>

#include <deque>
#include <list>

namespace vz {

class CurrentUser;

/// How long the record, and each file, may take.
inline constexpr auto uploadTimeout = 60s;

/// Why the files of an inspection did not all arrive.
enum class FileFailure {
    NotReceived, ///< On the way or at the server, or a picture could not be read.
    Untrusted,   ///< The server's certificate could not be verified.
    NotWritten,  ///< A signature could not be made into a file on the device.
};

/// Sends the pictures and signatures of an inspection whose record the server has accepted, five at a time. Each file
/// is deleted from the device as soon as the server has it.
class InspectionPictureUploader : public QObject {
public:
    InspectionPictureUploader(Ref<Inspection> inspection, Ref<const CurrentUser> user);

    /// Calls `success` when all have arrived, or `failure` at the first that does not; possibly before it returns.
    /// After a failure nothing new starts, but what is on its way goes on.
    void uploadInspectionPicturesSignatures(Callback<> success, Callback<FileFailure> failure);

    /// Calls back when nothing is on its way any more.
    void whenIdle(Callback<> callback);

    /// Why a signature could not be made into a file, after the failure `NotWritten`.
    StorageFault writeFault() const { return m_writeFault; }

private:
    static constexpr std::size_t MAX_PICTURES = 5;

    struct Entry {
        QString fileID;
        QLatin1StringView target;
        QString path;
        QByteArray content = {}; ///< Of a signature that could not be made into a file.
        PicturePin pin{path};    // No row names a signature's file.
    };

    struct FileRequest {
        Entry entry;
        HttpCall call;
        Timer timeout;
    };

    void queuePictures();
    bool queueSignatures();
    QString queueSignature(const SignatureDrawing& drawing, const QString& fileID, QLatin1StringView prefix);
    void fillSlots();
    /// False when the file is there but cannot be read.
    bool send(Entry entry);
    /// Without a response when the file's time is up.
    void finish(std::list<FileRequest>::iterator request, const HttpResponse* response);
    void fail(FileFailure failure);

    Ref<Inspection> m_inspection;
    Ref<const CurrentUser> m_user;
    Callback<> m_success;
    Callback<FileFailure> m_failure;
    Callback<> m_idle;
    std::deque<Entry> m_waiting;
    std::list<FileRequest> m_inFlight;
    StorageFault m_writeFault = StorageFault::Unknown;
};

} // namespace vz
