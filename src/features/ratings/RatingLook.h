#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vz {

/// The colours of rating chips, and how many stand side by side.
class RatingLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// Both take "RRGGBB". Text that is no colour counts as black.
    Q_INVOKABLE static QColor fillColor(const QString& colorHexString);
    Q_INVOKABLE static QColor textColorOn(const QString& colorHexString);

    /// For `count` chips in a service's row, chosen so that no chip stands alone in its line.
    Q_INVOKABLE static int columns(int count, bool isTablet);
    /// The same for the pop-over, which has less room.
    Q_INVOKABLE static int popOverColumns(int count, bool isTablet, int windowWidth);
    Q_INVOKABLE static int popOverWidth(int columns);
};

} // namespace vz
