/*
 * Reaches the field being typed in through the window's focus item, and its unfinished word
 * through the application's input method.
 */
#include "ui/navigation/TypedText.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>
#include <QQuickWindow>

namespace vz {

QQuickItem* focusedEditor(const QQuickWindow& window)
{
    QQuickItem* item = window.activeFocusItem();
    return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? item : nullptr;
}

void commitTypedText()
{
    QGuiApplication::inputMethod()->commit();
}

void finishTyping(const QQuickWindow& window)
{
    // This comes first so that the field holds the whole word when losing the focus makes it store
    // its text.
    commitTypedText();
    if (QQuickItem* editor = focusedEditor(window))
        editor->setFocus(false);
}

} // namespace vz
