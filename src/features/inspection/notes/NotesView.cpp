/*
 * Gives access to the four notes by number through a table of getters and setters. A note's number
 * is its index in noteFields, so reordering either the table or the enum alone would swap texts
 * between notes.
 */
#include "features/inspection/notes/NotesView.h"

#include "model/Constants.h"

#include <array>

namespace vz {
namespace {

struct NoteField {
    // Typed after the notes accessors, so each pair in the table needs the same signatures.
    decltype(&Inspection::notes) read;
    decltype(&Inspection::setNotes) write;
};

// In the order of NotesView::Note.
constexpr std::array<NoteField, 4> noteFields{{
    {&Inspection::clientNotes, &Inspection::setClientNotes},
    {&Inspection::notes, &Inspection::setNotes},
    {&Inspection::planOfAction, &Inspection::setPlanOfAction},
    {&Inspection::hiddenNotes, &Inspection::setHiddenNotes},
}};

} // namespace

QString NotesView::note(int note) const
{
    // Accepts 0 to 3; std::array::at() throws for any other number.
    return (inspection().*noteFields.at(note).read)();
}

void NotesView::setNote(int note, const QString& text)
{
    // A note that was never written stays absent; one that was cleared is empty.
    if (text != this->note(note))
        (inspection().*noteFields.at(note).write)(text.isEmpty() ? u""_s : text);
}

int NotesView::longestNote()
{
    return Constants::LONGEST_NOTE;
}

bool NotesView::isInternal() const
{
    return inspection().type()->id() == Constants::INSPECTION_TYPE_INTERNAL;
}

void NotesView::setInternal(bool internal)
{
    // Changes the ID of the inspection's own type object, then signals so that bindings read
    // isInternal() again.
    inspection().type()->setId(internal ? Constants::INSPECTION_TYPE_INTERNAL : Constants::INSPECTION_TYPE_EXTERNAL);
    emit internalChanged();
}

} // namespace vz
