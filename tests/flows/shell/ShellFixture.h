#pragma once

#include "platform/storage/DurableFile.h"
#include "support/app/AppFixture.h"

namespace vz::test {

/// The shell's flows use screens of their own, so that they hold whatever the features do.
class ShellFixture : public AppFixture {
protected:
    /// Makes a view with this content the screen that `route` leads to.
    template <typename Data>
    void defineScreen(Route<Data> route, const QByteArray& content = {}, const QByteArray& type = "View")
    {
        const QString file = m_folder.filePath(u"%1/Screen.qml"_s.arg(route().screen));
        const QByteArray imports = "import QtQuick; import Vadezod.Shell; import Vadezod.Ui; ";
        ASSERT_TRUE(writeFileDurably(file, imports + type + " { id: view\n" + content + "\n}"));
        ui.stage().catalog().add(route().screen, QUrl::fromLocalFile(file));
    }

private:
    QTemporaryDir m_folder;
};

} // namespace vz::test
