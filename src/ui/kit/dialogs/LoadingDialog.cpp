/*
 * Keeps the texts of the running waits in a map ordered by number and closes the dialog when the
 * last one is erased. Opening starts a delay before the dialog reveals itself. Closing clears the
 * waits whatever caused it, so later calls with their numbers do nothing.
 */
#include "ui/kit/dialogs/LoadingDialog.h"

#include "platform/Literals.h"
#include "ui/navigation/Stage.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

constexpr std::chrono::milliseconds revealDelay(500);

} // namespace

LoadingDialog::LoadingDialog(QQuickItem* parent) : PopUp(parent)
{
    connect(this, &PopUp::isOpenChanged, this, [this] {
        if (isOpen())
            m_delay.start(revealDelay, [this] { setRevealed(true); });
        else
            reset();
    });
}

LoadingDialog& LoadingDialog::of(const QQuickItem* item)
{
    return Stage::of(item).shared<LoadingDialog>(u"LoadingDialog"_s);
}

QString LoadingDialog::message() const
{
    // Numbers only grow, so walking backwards meets the newest wait first: if wait 1 says "Saving"
    // and wait 2 has no text, the result is "Saving".
    for (auto wait = m_waits.rbegin(); wait != m_waits.rend(); ++wait) {
        if (!wait->second.isEmpty())
            return wait->second;
    }
    return Texts::get(u"prompt.Loading"_s) + "..."_L1;
}

int LoadingDialog::beginWait(const QString& message)
{
    open();
    const int wait = ++m_lastWait;
    m_waits[wait] = message;
    emit messageChanged();
    return wait;
}

void LoadingDialog::setWaitMessage(int wait, const QString& message)
{
    if (!m_waits.contains(wait))
        return;
    m_waits[wait] = message;
    emit messageChanged();
}

void LoadingDialog::endWait(int wait)
{
    if (!m_waits.erase(wait))
        return;
    // No messageChanged is needed when the map is empty, since the reset() that follows closing
    // emits it.
    if (m_waits.empty())
        close();
    else
        emit messageChanged();
}

void LoadingDialog::reset()
{
    m_waits.clear();
    m_delay.stop();
    setRevealed(false);
    emit messageChanged();
}

void LoadingDialog::setRevealed(bool revealed)
{
    m_revealed = revealed;
    emit revealedChanged();
}

} // namespace vz
