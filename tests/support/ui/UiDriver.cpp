/*
 * Turns taps, drags, typing and waits into synthetic Qt events for one window, and lets the
 * interface come to rest around them. Targets are resolved by matches(), which settles first;
 * reach() adds scrolling and a check for obstacles. Gestures are built from press(), moveTo() and
 * release(), which share m_position. Beneath it all, flush() delivers events and sends a frame.
 * attach() must come first, because the window is used without a null check.
 */
#include "support/ui/UiDriver.h"

#include "platform/Background.h"
#include "platform/Literals.h"
#include "support/Waiting.h"
#include "support/ui/ItemSearch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace vz::test {
namespace {

constexpr int movesPerGesture = 10;
/// Endless animations, such as a spinner, never settle. This is enough for a chain of finite ones.
constexpr int maxSettleSteps = 8;

QPointingDevice* touchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

bool isLabelled(const QQuickItem& item, const QString& label)
{
    // An icon button with its label hidden draws no text, so its text property serves as its name.
    // The isValid() test keeps out buttons without a labelVisible property, since an invalid
    // variant also converts to false.
    const bool isIconButton = item.inherits("QQuickAbstractButton") && !item.property("labelVisible").toBool()
                              && item.property("labelVisible").isValid();
    return item.objectName() == label || drawnText(item) == label || (isIconButton && item.property("text") == label);
}

QList<QQuickItem*> shownInReadingOrder(QList<QQuickItem*> items)
{
    items.removeIf([](const QQuickItem* item) { return !isShown(*item); });
    // Y is compared exactly before x, so an item at y 10 precedes one at 10.5 wherever they lie
    // across. Items with the same corner keep the order of the search.
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        const QPointF corner = item->mapToScene({});
        return std::pair(corner.y(), corner.x());
    });
    return items;
}

QPointF middleOf(const QQuickItem& item)
{
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

} // namespace

void UiDriver::attach(Stage& stage)
{
    m_stage = &stage;
    stage.show();
    stage.requestActivate();
    // An exposed window can render and an active one has the keyboard focus, so neither grabbing
    // nor typing starts too early.
    waitUntil([&] { return stage.isExposed() && stage.isActive(); });
}

QQuickItem& UiDriver::find(const Target& target, QQuickItem* within)
{
    const QList<QQuickItem*> items = matches(target, within);
    if (items.isEmpty())
        throw DriverError(u"There is no \"%1\". The screen shows: %2"_s.arg(target.label, texts().join(u" | "_s)));
    // The matches are in search order, not reading order, so one in the topmost pop-up wins over
    // one that lies higher on the screen.
    const auto shown = std::ranges::find_if(items, [](const QQuickItem* item) { return isShown(*item); });
    return shown == items.end() ? *items.first() : **shown;
}

QList<QQuickItem*> UiDriver::findAll(const Target& target, QQuickItem* within)
{
    return shownInReadingOrder(matches(target, within));
}

QStringList UiDriver::texts(QQuickItem* within)
{
    settle();
    const auto hasWords = [](const QQuickItem& item) {
        const QString text = drawnText(item);
        // Icon fonts keep their glyphs in Unicode's private use area, so a text that begins there
        // is left out whole.
        return !text.isEmpty() && text.front().category() != QChar::Other_PrivateUse;
    };
    QStringList texts;
    for (const QQuickItem* item : shownInReadingOrder(findItems(within ? *within : *m_stage->contentItem(), hasWords)))
        texts.append(drawnText(*item));
    return texts;
}

void UiDriver::tap(const Target& target)
{
    tapAt(reach(target));
}

void UiDriver::tapAt(QPointF scenePoint)
{
    press(scenePoint);
    release();
}

void UiDriver::drag(const Target& target, QPointF distance)
{
    const QPointF start = reach(target);
    press(start);
    moveTo(start + distance);
    release();
}

void UiDriver::type(const Target& target, const QString& text)
{
    tap(target);
    // Checked before the keys are sent, or select-all and backspace would go to whatever else has
    // the focus.
    if (!m_stage->activeFocusItem()
        || !m_stage->activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw DriverError(u"\"%1\" takes no text"_s.arg(target.label));
    QTest::keySequence(m_stage, QKeySequence::SelectAll);
    QTest::keyClick(m_stage, Qt::Key_Backspace);
    // Whole code points are sent, so an emoji arrives as one key event and not as two halves of a
    // surrogate pair.
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n')
            QTest::keyClick(m_stage, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, m_stage, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    }
    settle();
}

void UiDriver::paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(m_stage, QKeySequence::Paste);
    settle();
}

void UiDriver::wheel(const Target& target, int notches)
{
    const QPointF point = reach(target);
    // A step is 120 units of angle, so -2 notches send -240. The pixel delta stays empty, as with
    // a plain mouse wheel.
    QWheelEvent event(point, m_stage->mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_stage, &event);
    settle();
}

void UiDriver::pressKey(Qt::Key key)
{
    QTest::sendKeyEvent(QTest::Click, m_stage, key, QString(), {});
    settle();
}

void UiDriver::rotate()
{
    const QSize rotated = m_stage->size().transposed();
    m_stage->resize(rotated);
    // The stage learns its new size through events, so this waits until its facts agree: 360 x 640
    // becomes 640 x 360.
    waitUntil([&] { return m_stage->screenFacts().windowSize() == rotated; });
}

void UiDriver::press(QPointF scenePoint)
{
    // The press must not land on items still in motion. Afterwards only flush() runs, so
    // animations that the press starts stand still until release() settles.
    settle();
    m_position = scenePoint.toPoint();
    if (m_pointer == Pointer::Mouse)
        QTest::mousePress(m_stage, Qt::LeftButton, {}, m_position);
    else
        QTest::touchEvent(m_stage, touchScreen()).press(0, m_position);
    flush();
}

void UiDriver::moveTo(QPointF scenePoint)
{
    const QPointF start = m_position;
    for (int move = 1; move <= movesPerGesture; ++move) {
        // Each position is computed from the start, so rounding does not add up: 25 points from 0
        // go 3, 5, 8 and so on to exactly 25.
        m_position = (start + (scenePoint - start) * move / movesPerGesture).toPoint();
        if (m_pointer == Pointer::Mouse)
            QTest::mouseMove(m_stage, m_position, 16);
        else
            QTest::touchEvent(m_stage, touchScreen()).move(0, m_position);
        flush();
    }
}

void UiDriver::release()
{
    // The delay only moves the event's time stamp.
    if (m_pointer == Pointer::Mouse) {
        // Stamped 120 ms after the last move, the release reads as a rest and not as a flick.
        QTest::mouseRelease(m_stage, Qt::LeftButton, {}, m_position, 120);
        // Moves the next press past the double-click interval, so two quick taps on one spot stay
        // two single clicks.
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    } else {
        QTest::touchEvent(m_stage, touchScreen()).release(0, m_position);
    }
    settle();
}

QPointF UiDriver::centreOf(const Target& target)
{
    return middleOf(find(target));
}

void UiDriver::waitUntil(const std::function<bool()>& condition)
{
    const auto holdsOnceSettled = [&] {
        settle();
        return condition();
    };
    // Qualified, because the member waitFor() hides the free function of that name.
    if (!test::waitFor(holdsOnceSettled))
        throw DriverError(u"Waited in vain. The screen shows: %1"_s.arg(texts().join(u" | "_s)));
}

void UiDriver::waitFor(const Target& target)
{
    waitUntil([&] { return shows(target); });
}

void UiDriver::advance(std::chrono::milliseconds duration)
{
    // What is still pending happens at the old time, and what falls due has taken effect on
    // return.
    settle();
    m_clock.advance(duration);
    settle();
}

void UiDriver::settle()
{
    flush();
    // One animation's end may start another, which the next step picks up. An endless one stops
    // the loop after eight steps, or eight seconds of animation time.
    for (int step = 0; step < maxSettleSteps && !m_holdsAnimations && m_animations.isRunning(); ++step)
        animate(1s);
}

void UiDriver::animate(std::chrono::milliseconds duration)
{
    // An animation just started must first reach the driver, since step() does nothing while the
    // driver is not running.
    flush();
    m_animations.step(duration);
    flush();
}

QImage UiDriver::grab()
{
    settle();
    return m_stage->grabWindow();
}

QList<QQuickItem*> UiDriver::matches(const Target& target, QQuickItem* within)
{
    settle();
    // A target that carries its item skips the search, so neither its label nor `within` is looked
    // at.
    if (target.item)
        return {target.item};
    return findItems(within ? *within : *m_stage->contentItem(),
                     [&](const QQuickItem& item) { return isLabelled(item, target.label); });
}

QPointF UiDriver::reach(const Target& target)
{
    QQuickItem& item = find(target);
    // A hidden item is not scrolled to; obstacleTo() then gives the reason. The middle is computed
    // again after scrolling, because the item may have moved.
    if (isShown(item)) {
        scrollIntoView(item);
        settle();
    }
    if (const QString obstacle = obstacleTo(item, middleOf(item)); !obstacle.isEmpty())
        throw DriverError(u"Cannot reach \"%1\": it is %2"_s.arg(target.label, obstacle));
    return middleOf(item);
}

/// Produces the frame that is due now instead of when the platform's timer fires: layouts are polished in it, and
/// compressed touch moves delivered. Starting an animation takes Qt two rounds of posted events.
void UiDriver::flush()
{
    processEvents();
    // Work that finishes in the background may post its results, so this wait comes before the
    // frame and the last rounds of events.
    if (!test::waitFor([] { return !isComputingInBackground(); }))
        throw DriverError(u"Work in the background never ended"_s);
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_stage, &frame);
    processEvents();
    processEvents();
}

} // namespace vz::test
