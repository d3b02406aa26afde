#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QVariantAnimation>

#include <chrono>
#include <deque>

namespace vz {

/// A wheel of texts that is dragged, thrown or tapped, and always comes to rest with one row in its middle.
class VZSpinnerList : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(VZSpinnerListBase)
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    /// Whether the first row follows the last.
    Q_PROPERTY(bool wraps MEMBER m_wraps NOTIFY labelsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    /// The row in the middle, with a fraction while the wheel turns.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
public:
    explicit VZSpinnerList(QQuickItem* parent = nullptr);

    static constexpr int rowHeight() { return 38; }

    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList& labels);
    void setWraps(bool wraps);

    /// The row on which the wheel last came to rest.
    int selectedIndex() const { return m_selectedIndex; }
    /// Shows the row at once and abandons any gesture; settled() is not emitted.
    void setSelectedIndex(int index);
    /// Turns to a row as a tap on it does.
    void pick(int row) { turnTo(row, true); }

    double position() const { return m_position; }
    /// From the press until the wheel is at rest.
    bool isSpinning() const { return m_pressed || m_animation.state() == QAbstractAnimation::Running; }

signals:
    /// The user's gesture has ended and the wheel is at rest, possibly on the same row.
    void settled();
    /// Follows settled() when the gesture was a tap on a row.
    void closeSelectionList();
    void labelsChanged();
    void selectedIndexChanged();
    void positionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Sample {
        std::chrono::milliseconds time;
        double position;
    };

    int lastRow() const { return std::max(int(m_labels.size()) - 1, 0); }
    void moveTo(double position);
    void takeSample();
    double throwDistance();
    void step(int rows);
    void turnTo(int row, bool tapped);
    void settle();

    QStringList m_labels;
    QVariantAnimation m_animation;
    std::deque<Sample> m_samples;
    double m_position = 0;
    double m_positionAtPress = 0;
    double m_pressY = 0;
    int m_selectedIndex = 0;
    int m_wheelAngle = 0;
    bool m_wraps = false;
    bool m_pressed = false;
    bool m_tapped = false;
};

} // namespace vz
