#pragma once

#include "devserver/data/PrintedCodes.h"
#include "platform/Literals.h"
#include "shell/camera/PictureCamera.h"
#include "shell/pictures/FilePicker.h"

#include <QTemporaryDir>

namespace vz::test {

/// A source whose permission the test decides. A request stays open until answerRequest().
template <typename Source>
class Guarded : public Source {
public:
    using Source::Source;

    Permission::Status status() const override { return permission; }
    void request(Callback<Permission::Status> answer) override { m_requests.push_back(std::move(answer)); }

    void answerRequest(Permission::Status status)
    {
        permission = status;
        for (const auto& answer : std::exchange(m_requests, {}))
            answer(status);
    }

    Permission::Status permission = Permission::Status::Authorized;
    /// Whether the device has such a source at all.
    bool exists = true;

private:
    std::vector<Callback<Permission::Status>> m_requests;
};

class ScriptedCamera final : public Guarded<PictureCamera> {
public:
    using Guarded::Guarded;

    bool isSupported() const override { return exists; }
    void start() override;
    void stop() override;

    bool isRunning = false;
};

class ScriptedPicker final : public Guarded<FilePicker> {
public:
    bool hasPhotoLibrary() const override { return exists; }
    void pick(QQuickItem* owner, Kind kind, Callback<const QString&> answer) override;

    QStringList choices;
};

/// The camera and the file dialog of flow tests. Both work on real files, which take the application's whole path.
///
///     cameraSeesCode(u"1114"_s);   ui.tap("scanButton");                              // has been scanned
///     cameraSeesPhoto();           ui.tap("Take Photo");   ui.tap("shutterButton");   // has been stored
///     userPicks({photoFile()});    ui.tap("Choose Photo");                            // has been stored
class ScriptedMedia {
    QTemporaryDir m_cameraFolder;
    QTemporaryDir m_fileFolder;

public:
    using Symbology = dev::demo::PrintedCode::Symbology;

    // Each holds until the next, and works while the camera is open too. Before the first, no camera is connected.
    void cameraSeesCode(const QString& text, Symbology symbology = Symbology::QrCode);
    /// One of demo::printedCodes() by its name, such as "lobby-qr".
    void cameraSeesDemoCode(const QString& name);
    void cameraSeesPhoto();
    /// The two above fill "view.jpg". With further names the camera sees a folder, from which the user chooses.
    void cameraSeesFile(const QString& name, const QByteArray& bytes);

    /// One for each of the next file dialogs. With none left, the user cancels.
    void userPicks(const QStringList& files) { picker.choices = files; }

    // Each writes a file outside the data folder, and gives its path.
    QString photoFile(const QString& name = u"photo.jpg"_s);
    QString fileWith(const QString& name, const QByteArray& bytes);

    ScriptedCamera camera{m_cameraFolder.path()};
    ScriptedPicker picker;
};

} // namespace vz::test
