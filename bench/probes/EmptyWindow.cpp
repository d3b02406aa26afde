#include "Report.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    // One line of text, so that the window too pays for the first use of a font.
    engine.loadData("import QtQuick.Controls\n"
                    "ApplicationWindow { width: 390; height: 780; visible: true\n"
                    "    Label { anchors.centerIn: parent; text: \"Service locations\" } }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped,
                     &application, vz::bench::reportReady, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
