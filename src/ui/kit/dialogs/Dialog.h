#pragma once

#include "ui/navigation/PopUp.h"

#include <QStringList>

namespace vz {

/// What a dialog says. Whatever is left out is not shown, or for the buttons reads OK and Cancel.
struct DialogText {
    QString icon = {};
    QString title = {};
    QString message = {};
    /// Under the message, one below the other, each after a bullet.
    QStringList items = {};
    QString okLabel = {};
    QString cancelLabel = {};
    /// Shows the glyph in red, and the OK button too where there is a choice.
    bool warns = false;
};

/// The C++ side of DialogBase, OkDialog and OkCancelDialog. OK closes it with `commit` set; every other way without.
class Dialog : public vz::PopUp {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY textChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY textChanged)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY textChanged)
    Q_PROPERTY(QStringList items MEMBER m_items NOTIFY textChanged)
    Q_PROPERTY(QString okLabel MEMBER m_okLabel NOTIFY textChanged)
    Q_PROPERTY(QString cancelLabel MEMBER m_cancelLabel NOTIFY textChanged)
    Q_PROPERTY(bool warns MEMBER m_warns NOTIFY textChanged)
public:
    using PopUp::PopUp;

    void setText(const DialogText& text);
    QString message() const { return m_message; }

signals:
    void textChanged();

private:
    QString m_icon;
    QString m_title;
    QString m_message;
    QStringList m_items;
    QString m_okLabel;
    QString m_cancelLabel;
    bool m_warns = false;
};

} // namespace vz
