/*
 * Shows a picture from the route's data, either as bytes or by its path.
 */
#pragma once

#include "features/reports/ReportRoutes.h"
#include "ui/navigation/View.h"

namespace vz {

/// One picture or signature, as large as the screen allows.
class ViewOnlyImageView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QByteArray bytes READ bytes NOTIFY pictureChanged)
    Q_PROPERTY(QString path READ path NOTIFY pictureChanged)
public:
    QByteArray bytes() const { return viewData(routes::viewOnlyImage).bytes; }
    // Bytes win: with both given, the path reads as null, so the two properties are never filled
    // together.
    QString path() const { return bytes().isEmpty() ? viewData(routes::viewOnlyImage).path : QString(); }

signals:
    void pictureChanged();

protected:
    // The getters read the view data on demand, so bindings must be told once it is there.
    void initialize() override { emit pictureChanged(); }
};

} // namespace vz
