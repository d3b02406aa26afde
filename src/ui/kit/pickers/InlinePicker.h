#pragma once

#include <QQuickItem>
#include <QVariantAnimation>

#include <optional>

namespace vz {

/// A row that grows in place to show wheels, and shrinks back on a tap outside it. Its skin holds a PickerFrame.
class InlinePicker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use SelectionList or DatePickerButton")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY captionChanged)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY captionChanged)
    /// From the end of the opening to the end of the closing.
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY phaseChanged)
    Q_PROPERTY(bool isMoving READ isMoving NOTIFY phaseChanged)
    /// From 0, closed, to 1, open.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    explicit InlinePicker(QQuickItem* parent = nullptr);

    Q_INVOKABLE void open();
    /// Drops what has not been confirmed.
    Q_INVOKABLE void close();

    /// What the row and the OK button do. OK waits for wheels that are still turning.
    Q_INVOKABLE void tapRow();
    Q_INVOKABLE void confirm();

    bool isOpen() const { return m_phase == Phase::Open || m_phase == Phase::Closing; }
    bool isMoving() const { return m_phase == Phase::Opening || m_phase == Phase::Closing; }
    double progress() const { return m_progress; }

signals:
    /// The user has made a choice, possibly the same one again.
    void change();
    void captionChanged();
    void phaseChanged();
    void progressChanged();

protected:
    virtual bool isSpinning() const = 0;
    /// Whether a choice counts without OK. A tap on the open row then confirms it.
    virtual bool isImmediate() const { return false; }
    /// Sets the wheels to the choice.
    virtual void showChoice() = 0;
    /// Makes what the wheels show the choice, and emits change().
    virtual void takeChoice() = 0;

    /// To be called whenever the wheels have come to rest. True if a confirmation was waiting for that.
    bool handleSettled();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Closed, Opening, Open, Closing };

    void enter(Phase phase);
    void animateTo(double progress);
    void scrollIntoView();

    QString m_title;
    QString m_icon;
    Phase m_phase = Phase::Closed;
    QVariantAnimation m_animation;
    std::optional<QPointF> m_pressOutside;
    double m_progress = 0;
    bool m_confirmsWhenSettled = false;
};

} // namespace vz
