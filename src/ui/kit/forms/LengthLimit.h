#pragma once

#include <QObject>
#include <QQuickItem>

namespace vz {

/// Gives a text area the `maximumLength` that only one-line inputs have: what is typed or pasted beyond it is dropped.
/// A longer text that the program has set stays as it is.
class LengthLimit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* editor READ editor WRITE setEditor NOTIFY settingsChanged)
    Q_PROPERTY(int maximumLength MEMBER m_maximumLength NOTIFY settingsChanged)
public:
    using QObject::QObject;

    QQuickItem* editor() const { return m_editor; }
    void setEditor(QQuickItem* editor);

signals:
    void settingsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void dropExcess();

private:
    void pasteWhatFits();

    QQuickItem* m_editor = nullptr;
    int m_maximumLength = 0;
    int m_lastLength = 0;
};

} // namespace vz
