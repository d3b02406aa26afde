/*
 * Holds a text editor to a maximum length in two ways: the paste shortcut is intercepted and its
 * text shortened beforehand, while other input is trimmed after textChanged. The last accepted
 * length is remembered, so a text already over the limit may stay but not grow by typing. A
 * maximum of 0 turns the limit off.
 */
#include "ui/kit/forms/LengthLimit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace vz {
namespace {

/// Where a text may be cut without splitting a pair of surrogates.
qsizetype cutBefore(const QString& text, qsizetype length)
{
    // For an "a" followed by a two-unit emoji, a cut at 2 would leave half the emoji, so it moves
    // back to 1.
    return length > 0 && length < text.size() && text[length].isLowSurrogate() ? length - 1 : length;
}

} // namespace

void LengthLimit::setEditor(QQuickItem* editor)
{
    m_editor = editor;
    m_lastLength = editor->property("length").toInt();
    connect(editor, SIGNAL(textChanged()), this, SLOT(dropExcess()));
    editor->installEventFilter(this);
    emit settingsChanged();
}

// A long paste is cut before it reaches the editor, which would lay all of it out first.
bool LengthLimit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || m_maximumLength == 0 || event->type() != QEvent::KeyPress
        || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) || m_editor->property("readOnly").toBool())
        return false;
    pasteWhatFits();
    return true;
}

void LengthLimit::pasteWhatFits()
{
    const int start = m_editor->property("selectionStart").toInt();
    const int end = m_editor->property("selectionEnd").toInt();
    // What is left once the selection is replaced: with a limit of 10 and 4 of 9 characters
    // selected, 5 are kept and 5 may be pasted.
    const int kept = m_editor->property("length").toInt() - (end - start);
    QString pasted = QGuiApplication::clipboard()->text();
    pasted.truncate(cutBefore(pasted, std::max(0, m_maximumLength - kept)));
    if (end > start)
        QMetaObject::invokeMethod(m_editor, "remove", Q_ARG(int, start), Q_ARG(int, end));
    if (!pasted.isEmpty())
        QMetaObject::invokeMethod(m_editor, "insert", Q_ARG(int, start), Q_ARG(QString, pasted));
}

void LengthLimit::dropExcess()
{
    const QString text = m_editor->property("text").toString();
    const int length = int(text.size());
    // With a limit of 10, a text set to 15 and then typed up to 17 has an excess of 2, not 7.
    const int excess = length - std::max(m_maximumLength, m_lastLength);
    const int end = std::min(m_editor->property("cursorPosition").toInt(), length);
    // A change without active focus counts as the program's own, and its length becomes the new
    // baseline.
    if (m_maximumLength == 0 || excess <= 0 || excess > end || !m_editor->hasActiveFocus()) {
        m_lastLength = length;
        return;
    }
    const int start = end - excess;
    const bool splitsPair = start > 0 && text[start].isLowSurrogate();
    // The excess is taken from just before the cursor, where typed text ends. Removing it emits
    // textChanged again, and that nested call records the new length.
    QMetaObject::invokeMethod(m_editor, "remove", Q_ARG(int, splitsPair ? start - 1 : start), Q_ARG(int, end));
}

} // namespace vz
