/*
 * Turns a table of names and code points into constants that C++ and QML share. Each VZ_GLYPH line
 * expands to a static QString, made once at start-up, and to a constant property that reads it, so
 * the two sides cannot differ. The third argument is dropped by the expansion: it serves only the
 * build, which has to fill the font at the same code points. A changed code point or shape
 * therefore takes effect only together with a rebuilt font. The class holds no other state, and
 * C++ needs no instance of it.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// A glyph's name, its code point, and the shape that the build copies there from the source font.
#define VZ_GLYPH(name, codePoint, shape)                                                                               \
    Q_PROPERTY(QString name MEMBER name CONSTANT)                                                                      \
    static inline const QString name = QString(QChar(codePoint));

namespace vz {

/// The glyphs of the icon font as one-character texts: `IconText::trash` in C++, `IconText.trash` in QML.
class IconText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The table is sorted by name, not by code point. Code points come from Unicode's Private Use
    // Area, so they have no standard meaning and only the icon font gives them a shape. They must
    // fit into one 16-bit QChar: `trash` is a text of length 1 that holds U+E8D4. Two names may
    // share a code point if they also name the same shape, as `clipBoard` and `inspections` do
    // with 0xe674, or `details` and `list` with 0xe7e7. One shape may also stand at two code
    // points, as "chevron-right" does for `arrowRight` and `disclosure`.
    VZ_GLYPH(add, 0xe603, "plus-circle")
    VZ_GLYPH(alert, 0xe600, "alert")
    VZ_GLYPH(arrowDown, 0xe645, "arrow-down")
    VZ_GLYPH(arrowRight, 0xe672, "chevron-right")
    VZ_GLYPH(author, 0xe6df, "account-edit")
    VZ_GLYPH(back, 0xe671, "arrow-left")
    VZ_GLYPH(barcode, 0xe7dc, "barcode-scan")
    VZ_GLYPH(briefcase, 0xe663, "briefcase")
    VZ_GLYPH(building, 0xe869, "office-building")
    VZ_GLYPH(camera, 0xe8d5, "camera")
    VZ_GLYPH(checkbox, 0xe6c9, "checkbox-marked")
    VZ_GLYPH(checkboxOutline, 0xe6c8, "checkbox-blank-outline")
    VZ_GLYPH(checkmark, 0xe66f, "check-bold")
    VZ_GLYPH(clipBoard, 0xe674, "clipboard-check-outline")
    VZ_GLYPH(clock, 0xe6cd, "clock")
    VZ_GLYPH(clockOutline, 0xe6cc, "clock-outline")
    VZ_GLYPH(close, 0xe678, "close")
    VZ_GLYPH(closeCircle, 0xe6d0, "close-circle")
    VZ_GLYPH(closeCircleOutline, 0xe6cf, "close-circle-outline")
    VZ_GLYPH(cloudDownload, 0xe6d1, "cloud-download")
    VZ_GLYPH(cloudUpload, 0xe6d5, "cloud-upload")
    VZ_GLYPH(count, 0xe794, "counter")
    VZ_GLYPH(createMessage, 0xe67e, "square-edit-outline")
    VZ_GLYPH(details, 0xe7e7, "format-list-bulleted")
    VZ_GLYPH(disclosure, 0xe6a7, "chevron-right")
    VZ_GLYPH(down, 0xe6a4, "chevron-down")
    VZ_GLYPH(exclamation, 0xe813, "exclamation-thick")
    VZ_GLYPH(eye, 0xe68b, "eye")
    VZ_GLYPH(favorite, 0xe74c, "star")
    VZ_GLYPH(file, 0xe68f, "archive-arrow-down")
    VZ_GLYPH(filter, 0xe843, "filter")
    VZ_GLYPH(flag, 0xe6f1, "flag")
    VZ_GLYPH(flagNarrow, 0xe68e, "flag-variant")
    VZ_GLYPH(flagOutline, 0xe6f0, "flag-outline")
    VZ_GLYPH(forward, 0xe690, "share")
    VZ_GLYPH(gear, 0xe691, "cog")
    VZ_GLYPH(gears, 0xe823, "cogs")
    VZ_GLYPH(home, 0xe8d3, "home")
    VZ_GLYPH(inbox, 0xe621, "inbox")
    VZ_GLYPH(information, 0xe701, "information-outline")
    VZ_GLYPH(inspections, 0xe674, "clipboard-check-outline")
    VZ_GLYPH(list, 0xe7e7, "format-list-bulleted")
    VZ_GLYPH(loadingSpinner, 0xe773, "loading")
    VZ_GLYPH(location, 0xe708, "map-marker")
    VZ_GLYPH(locationOutline, 0xe707, "map-marker-outline")
    VZ_GLYPH(logout, 0xe777, "logout")
    VZ_GLYPH(menu, 0xe784, "menu")
    VZ_GLYPH(messageMarker, 0xe87c, "circle")
    VZ_GLYPH(minus, 0xe712, "minus")
    VZ_GLYPH(note, 0xe67e, "square-edit-outline")
    VZ_GLYPH(notFavorite, 0xe74b, "star-outline")
    VZ_GLYPH(paperclip, 0xe788, "paperclip")
    VZ_GLYPH(person, 0xe726, "account")
    VZ_GLYPH(pie, 0xe72c, "chart-pie")
    VZ_GLYPH(pieOutline, 0xe72b, "chart-pie-outline")
    VZ_GLYPH(plan, 0xe683, "floor-plan")
    VZ_GLYPH(plus, 0xe731, "plus")
    VZ_GLYPH(questionMark, 0xe6fc, "help-circle-outline")
    VZ_GLYPH(radio, 0xe6ca, "radiobox-marked")
    VZ_GLYPH(radioOutline, 0xe6cb, "radiobox-blank")
    VZ_GLYPH(refresh, 0xe79b, "refresh")
    VZ_GLYPH(reply, 0xe79d, "reply")
    VZ_GLYPH(save, 0xe84b, "content-save")
    VZ_GLYPH(search, 0xe742, "magnify")
    VZ_GLYPH(send, 0xe71e, "send")
    VZ_GLYPH(signature, 0xe686, "signature-freehand")
    VZ_GLYPH(sort, 0xe637, "sort")
    VZ_GLYPH(status, 0xe66a, "list-status")
    VZ_GLYPH(summary, 0xe7a6, "chart-box-outline")
    VZ_GLYPH(timeTracking, 0xe675, "timer-outline")
    VZ_GLYPH(trash, 0xe8d4, "trash-can-outline")
    VZ_GLYPH(up, 0xe6ac, "chevron-up")
    VZ_GLYPH(workOrders, 0xe6e7, "wrench")
    VZ_GLYPH(world, 0xe768, "earth")
};

} // namespace vz
