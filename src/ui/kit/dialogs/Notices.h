#pragma once

#include "platform/Callback.h"
#include "ui/kit/dialogs/Dialog.h"

/// Telling and asking the user, in one line. `owner` is the view, or the stage's navigator for the whole application.
/// A dialog closes when its owner is given up; the toast outlives it. Callbacks run once the dialog has closed.
namespace vz {

void showToast(QQuickItem* owner, const QString& message);

/// A dialog with an OK button. A message that the owner is showing already is not shown twice.
void showMessage(QQuickItem* owner, const DialogText& text, Callback<> onClosed = {});
void showError(QQuickItem* owner, const QString& message, Callback<> onClosed = {});

/// A dialog with Cancel and OK. Exactly one callback runs: every way out but OK counts as Cancel.
void confirm(QQuickItem* owner, const DialogText& text, Callback<> onOk, Callback<> onCancel = {});

} // namespace vz
