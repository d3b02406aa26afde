/*
 * Registers the files under `:/fonts` before making Montserrat the default, and sets its flag
 * first so that later calls return at once.
 */
#include "ui/theme/Fonts.h"

#include "platform/Literals.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <utility>

namespace vz {

void installFonts()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    for (const QFileInfo& file : QDir(u":/fonts"_s).entryInfoList())
        QFontDatabase::addApplicationFont(file.filePath());
    QGuiApplication::setFont(QFont(u"Montserrat"_s));
}

} // namespace vz
