#include "LocationsFixture.h"
#include "model/Constants.h"
#include "model/ServerContract.h"
#include "platform/amf/Amf.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/DZDBConnection.h"

#include <QDir>

namespace vz::test {
namespace {

/// The ways in which the store goes while the snapshots and pictures of its inspections stay.
const struct {
    const char* name;
    void (*lose)(const QString& file);
} losses[] = {
    {"deleted", [](const QString& file) { QFile::remove(file); }},
    {"truncated", [](const QString& file) { QFile(file).resize(0); }},
    {"without tables",
     [](const QString& file) {
         QFile::remove(file);
         DZDBConnection connection({file}, DZDBConnection::Mode::Create);
         connection.execute(QueuedStatement(u"CREATE TABLE gone (id)"_s));
         connection.execute(QueuedStatement(u"DROP TABLE gone"_s));
     }},
};

class LostStoreFlow : public LocationsFixture {
protected:
    LostStoreFlow() { signInWithLocations(); }

    /// Everything that the inspection holds; empty when it cannot be opened.
    static QByteArray contentOf(const QString& id)
    {
        const auto inspection = InspectionDAO().loadInspection(id);
        return inspection ? amf::encode(inspection, classAliases()).value_or(QByteArray()) : QByteArray();
    }

    static QStringList savedIDs()
    {
        QStringList ids;
        for (const auto& entry : InspectionDAO().loadUnfinishedInspectionList(demo::field.personID))
            ids.append(entry->id());
        ids.sort();
        return ids;
    }

    /// Saved for later, with a picture of its first service.
    QString storeInspectionWithPicture(const demo::Named& location)
    {
        const auto inspection = startInspection(location);
        const auto service = inspection->serviceList().first();
        service->currentDetail()->setImageURL(PictureUtils::savePictureToDisk("jpeg", PictureUtils::picturePrefix));
        inspection->addDetails();
        picture = service->details().first()->imageURL();
        inspection->setCompletedDate(clock.now());
        EXPECT_TRUE(InspectionDAO().saveInspection(inspection));
        appData().clearInspection();
        return inspection->id();
    }

    QString picture;

    /// Every earlier inspection is listed beside the new one, holds what it held and keeps its picture. Gives the ids.
    QStringList expectListedWhole(const std::map<QString, QByteArray>& contents, const QString& newID) const
    {
        QStringList expectedIDs{newID};
        for (const auto& [id, content] : contents) {
            EXPECT_EQ(contentOf(id), content) << id.toStdString();
            expectedIDs.append(id);
        }
        expectedIDs.sort();
        EXPECT_EQ(savedIDs(), expectedIDs);
        EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(picture));
        return expectedIDs;
    }
};

TEST_F(LostStoreFlow, ListsEveryInspectionAgainWithItsPicturesAndSaysSoOnce)
{
    std::map<QString, QByteArray> contents;
    for (const QString& id : {storeInspectionWithPicture(demo::elmCourt), storeInspection(demo::birchStreet, true)})
        contents[id] = contentOf(id);
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);

    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        restart([&] { lose(file); });
        EXPECT_TRUE(ui.shows(text("air.prompt.StoreRebuiltMessage")));
        ui.tap("okButton");
        signInWithLocations();
        const QString newID = storeInspection(demo::cedarClinic);
        BaseDAO().cleanUpDB();
        waitForWrites();

        expectListedWhole(contents, newID);
        contents[newID] = contentOf(newID);
    }

    open(routes::serviceLocationList({.viewSavedInspections = true}));
    ui.tap(demo::elmCourt.name);
    EXPECT_TRUE(app().isShowing(routes::inspection));
    EXPECT_EQ(appData().currentInspection()->serviceList().first()->details().first()->imageURL(), picture);

    restart();
    EXPECT_FALSE(ui.shows(text("air.prompt.StoreRebuiltMessage")));
}

TEST_F(LostStoreFlow, AStoreRestoredFromAnOlderCopyListsTheLaterInspectionsAgainAndSaysSoOnce)
{
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);
    const QString copy = device.dataFolder + "/copy"_L1;
    const auto copyStore = [&](const QString& from, const QString& to) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(to + QLatin1StringView(suffix));
            QFile::copy(from + QLatin1StringView(suffix), to + QLatin1StringView(suffix));
        }
    };
    restart([&] { copyStore(file, copy); });
    std::map<QString, QByteArray> contents;
    for (const QString& id : {storeInspectionWithPicture(demo::elmCourt), storeInspection(demo::birchStreet, true)})
        contents[id] = contentOf(id);

    restart([&] { copyStore(copy, file); });
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionsRelistedMessage")));
    killAndRestart(); // Before the notice was seen.
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionsRelistedMessage")));
    ui.tap("okButton");
    const QString newID = storeInspection(demo::cedarClinic);
    BaseDAO().cleanUpDB();
    waitForWrites();

    const QStringList expectedIDs = expectListedWhole(contents, newID);

    restart();
    EXPECT_FALSE(ui.shows(text("air.prompt.InspectionsRelistedMessage")));
    EXPECT_EQ(savedIDs(), expectedIDs);
}

} // namespace
} // namespace vz::test
