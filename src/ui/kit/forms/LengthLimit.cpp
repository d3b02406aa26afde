#include "ui/kit/forms/LengthLimit.h"

#include <algorithm>

namespace vz {

void LengthLimit::setEditor(QQuickItem* editor)
{
    m_editor = editor;
    m_lastLength = editor->property("length").toInt();
    connect(editor, SIGNAL(textChanged()), this, SLOT(dropExcess()));
    emit settingsChanged();
}

void LengthLimit::dropExcess()
{
    const QString text = m_editor->property("text").toString();
    const int length = int(text.size());
    const int excess = length - std::max(m_maximumLength, m_lastLength);
    const int end = std::min(m_editor->property("cursorPosition").toInt(), length);
    if (m_maximumLength == 0 || excess <= 0 || excess > end || !m_editor->hasActiveFocus()) {
        m_lastLength = length;
        return;
    }
    const int start = end - excess;
    const bool splitsPair = start > 0 && text[start].isLowSurrogate();
    QMetaObject::invokeMethod(m_editor, "remove", Q_ARG(int, splitsPair ? start - 1 : start), Q_ARG(int, end));
}

} // namespace vz
