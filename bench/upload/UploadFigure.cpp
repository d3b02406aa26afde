/*
 * Compares the time to upload an inspection with many pictures against the time that the server's
 * delays alone would take. A local server holds back each picture's answer, so the value shows how
 * well the uploads overlap and how little the application adds. The server must hold all the
 * pictures at the end, or the figure aborts.
 */
#include "bench/Figure.h"
#include "devserver/Paths.h"
#include "devserver/data/Demo.h"
#include "features/upload/InspectionUploadManager.h"
#include "features/upload/UploadRun.h"
#include "platform/Digest.h"
#include "platform/device/Clock.h"
#include "session/AppData.h"
#include "store/pictures/PictureUtils.h"
#include "support/FakeDevice.h"
#include "support/Waiting.h"
#include "support/server/RunningServer.h"
#include "support/store/SampleLocations.h"
#include "support/store/TestStore.h"

namespace vz::bench {
namespace {

constexpr int pictureCount = 200;
constexpr int pictureSize = 80'000;
constexpr int picturesAtATime = 5;
constexpr auto answerDelay = 50ms;

// Each turn stores a picture on the current detail of the first service, then adds details before
// the next turn sets its own picture.
Ref<Inspection> inspectionWithPictures()
{
    const auto inspection = test::startInspection();
    inspection->setPartial(true);
    for (int picture = 0; picture < pictureCount; ++picture) {
        inspection->serviceList().first()->currentDetail()->setImageURL(
            PictureUtils::savePictureToDisk(QByteArray(pictureSize, 'x'), PictureUtils::picturePrefix));
        inspection->addDetails();
    }
    return inspection;
}

double uploadTime()
{
    test::FakeDevice device;
    SystemClock clock;
    HttpClient http;
    test::TestStore store;
    test::RunningServer server;
    server.arrange(dev::paths::inspectionPicture,
                   {.kind = dev::Mishap::Delay, .times = dev::Mishap::always, .delay = answerDelay});

    AppData data;
    data.setCurrentUser(test::sampleUser());
    data.currentUser()->setUserName(dev::demo::field.userName);
    data.currentUser()->setPassword(md5Hex(dev::demo::password));
    test::storeDownload();
    const auto inspection = inspectionWithPictures();

    const double time = millisecondsOf([&] {
        InspectionUploadManager().uploadFinishedInspection(inspection);
        // The upload goes on after the call above returns, so the timing runs until no upload is
        // current. The result of the wait is ignored because the picture count below decides.
        std::ignore = test::waitFor([] { return !UploadRun::current(); });
    });
    if (server.world().inspections.value(0).pictures.size() != pictureCount)
        qFatal("The pictures did not arrive.");
    return time;
}

const Figure upload("upload", 1.2, [] {
    // The floor is calculated, not measured: 200 pictures, five at a time, make 40 rounds of 50
    // ms, or 2000 ms. The limit of 1.2 thus allows 2400 ms.
    return ratio(
        uploadTime, [] { return double(pictureCount / picturesAtATime * answerDelay.count()); }, 3);
});

} // namespace
} // namespace vz::bench
