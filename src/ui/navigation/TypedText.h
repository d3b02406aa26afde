#pragma once

class QQuickItem;
class QQuickWindow;

/// In Qt Quick neither a tap nor the back key moves the focus, so a word that the soft keyboard is still composing
/// would be missing from its field. The stage calls these before anything reads the field.
namespace vz {

/// Bubbles up from the field that is being typed in, just before the inspection is saved. Whoever stores that field's
/// text only once the focus leaves stores it now if it is valid, and leaves the field, its cursor and the focus alone.
struct TypedTextWanted {};

/// The text field that has the focus, if any.
QQuickItem* focusedEditor(const QQuickWindow& window);

/// Puts the word being composed into its field; the user can go on typing.
void commitTypedText();

/// Commits, then takes the focus from the field, which emits its `editingFinished` and hides the keyboard.
void finishTyping(const QQuickWindow& window);

} // namespace vz
