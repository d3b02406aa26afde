#pragma once

#include <QList>
#include <QString>

namespace vz::dev::demo {

/// A label such as hangs at a demo location.
struct PrintedCode {
    enum Symbology { QrCode, Code128 };

    QString name; ///< Fit for a file name.
    QString caption;
    Symbology symbology;
    QString text;
};

/// Codes of locations, sublocations and sections in both symbologies, a badge, and one that names nothing.
QList<PrintedCode> printedCodes(const QString& webDomain);

} // namespace vz::dev::demo
