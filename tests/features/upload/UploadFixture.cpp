/*
 * Sets up the state that upload tests start from: a signed-in user, a downloaded location made
 * current, and a manager whose progress codes are appended to reports. Inspections pass through
 * stages that build on each other: started, then finished with ratings, pictures and signatures,
 * then queued and no longer current. The two upload calls clear reports, start the manager and
 * block until an ending code arrives, so reports then holds the codes of that run. The UID lists
 * are read from the store, not from memory.
 */
#include "UploadFixture.h"

#include "devserver/data/Demo.h"
#include "devserver/world/Download.h"
#include "platform/Digest.h"
#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "store/pictures/PictureUtils.h"
#include "support/store/SampleLocations.h"

#include <QDir>

namespace vz::test {

using namespace dev;

namespace {

QStringList uidsOf(const RefList<Inspection>& inspections)
{
    QStringList uids;
    for (const auto& inspection : inspections)
        uids.append(inspection->UID());
    return uids;
}

} // namespace

UploadFixture::UploadFixture()
{
    const auto user = make<CurrentUser>();
    user->setPersonID(demo::field.personID);
    user->setUserName(demo::field.userName);
    user->setPassword(md5Hex(demo::password));
    data.setCurrentUser(user);

    const auto location = server.world().sites[demo::birchStreet.id].location;
    EXPECT_TRUE(storeDownload(LocationDownload::fromAnswer(downloadOf(server.world(), {location})), user->personID()));
    data.setCurrentServiceLocation(ServiceLocationDAO().loadServiceLocation(location->id(), user->personID()));

    QObject::connect(&manager, &InspectionUploadManager::progressEvent, &receiver,
                     [this](UploadProgress progress) { reports.append(progress); });
}

Ref<Inspection> UploadFixture::startInspection()
{
    // Without this second, two inspections queued in a row could carry the same completed date,
    // and a newest-first list could not tell them apart.
    clock.advance(1s);
    data.createNewInspection();
    waitForWrites();
    return data.currentInspection();
}

Ref<Inspection> UploadFixture::finishInspection(int pictureCount)
{
    const auto inspection = startInspection();
    const auto rating = inspection->customRatingTemplateMap()[demo::threeLevels.id].first();
    for (const auto& service : inspection->serviceList()) {
        service->currentDetail()->setRating(rating);
        for (const auto& item : service->trackingItems())
            item->currentDetail()->setRating(rating);
    }
    inspection->addDetails();

    // Each round files another entry under the last service, after the rated one. The bytes
    // "picture 0", "picture 1" and so on let a test tell which picture arrived.
    for (int picture = 0; picture < pictureCount; ++picture) {
        const QString path =
            PictureUtils::savePictureToDisk("picture " + QByteArray::number(picture), PictureUtils::picturePrefix);
        InspectionDAO().saveInspectionPicture(*inspection, path);
        inspection->serviceList().last()->currentDetail()->setImageURL(path);
        inspection->addDetails();
    }
    // The first two numbers are the width and height; the client's signature is expected back as
    // an image of 200 by 100.
    inspection->setVerivezevSignaturePaths(u"300 150 M 10 10 L 90 60 "_s);
    inspection->setClientSignaturePaths(u"200 100 M 20 80 L 70 30 "_s);
    waitForWrites();
    return inspection;
}

Ref<Inspection> UploadFixture::queueInspection(int pictureCount)
{
    const auto inspection = finishInspection(pictureCount);
    inspection->setCompletedDate(clock.now());
    EXPECT_TRUE(InspectionDAO().saveInspection(inspection, true));
    data.setCurrentInspection(nullptr);
    return inspection;
}

UploadProgress UploadFixture::upload(const Ref<Inspection>& inspection)
{
    reports.clear();
    manager.uploadFinishedInspection(inspection);
    return waitForEnding();
}

UploadProgress UploadFixture::uploadQueue()
{
    reports.clear();
    manager.uploadFinishedInspections();
    return waitForEnding();
}

UploadProgress UploadFixture::waitForEnding()
{
    // Only the last report counts, so a caller that starts an upload itself must first clear an
    // ending left by an earlier run, or this returns at once. It throws because a fatal gtest
    // assertion needs a function that returns void.
    if (!waitFor([this] { return !reports.isEmpty() && isEnding(reports.last()); }))
        throw std::runtime_error("The upload does not end.");
    waitForWrites();
    return reports.last();
}

QStringList UploadFixture::queued() const
{
    return uidsOf(InspectionDAO().loadFinishedInspectionList(demo::field.personID));
}

QStringList UploadFixture::saved() const
{
    return uidsOf(InspectionDAO().loadUnfinishedInspectionList(demo::field.personID));
}

QStringList UploadFixture::filesIn(const QString& folder) const
{
    return QDir(device.dataFolder + u'/' + folder).entryList(QDir::Files);
}

} // namespace vz::test
