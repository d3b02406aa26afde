/*
 * Edits the notes of one rating entry in place. Each edit goes straight to the entry through
 * setNotes(), while saving waits for deactivate(), which asks for it only if the entry is
 * committed and its text has changed.
 */
#include "features/ratings/InspectionDetailNotesView.h"

#include "model/Constants.h"
#include "model/templates/InspectionDetail.h"
#include "platform/device/Device.h"
#include "shell/DERurederar.h"

namespace vz {

int InspectionDetailNotesView::longestNote()
{
    return Constants::LONGEST_NOTE;
}

void InspectionDetailNotesView::setNotes(const QString& notes)
{
    if (m_data.detail)
        m_data.detail->setNotes(notes.isEmpty() ? u""_s : notes);
}

void InspectionDetailNotesView::initialize()
{
    m_data = viewData(routes::inspectionDetailNotes);
    connect(&Device::current(), &Device::deactivated, this, [this] { pop(); });
    emit loaded();
}

void InspectionDetailNotesView::activate()
{
    if (isReadOnly())
        return;
    auto& input = part<QQuickItem>("notesInput");
    // Puts the cursor behind the existing text, so that typing continues it.
    input.setProperty("cursorPosition", input.property("length"));
    input.forceActiveFocus();
}

// Not on each keystroke: a whole inspection is saved, once for what was typed.
void InspectionDetailNotesView::deactivate()
{
    if (m_data.isCommitted && m_data.detail->notes() != m_data.notes) {
        // Remembered as the new state to compare with, so leaving again without an edit saves
        // nothing.
        m_data.notes = m_data.detail->notes();
        app().saveSoon();
    }
}

} // namespace vz
