#pragma once

#include "support/ui/UiDriver.h"

namespace vz::test {

/// Turns a wheel that is shown to the row with this text, however far away that is.
void spin(UiDriver& ui, const Target& wheel, const QString& row);

/// Opens a SelectionList, picks the row with this text and confirms it if the list asks for that.
void choose(UiDriver& ui, const Target& selectionList, const QString& row);

} // namespace vz::test
