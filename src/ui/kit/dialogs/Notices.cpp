/*
 * Creates dialogs through the stage and names each after its kind, so that it can be found again
 * among the owner's direct children. A dialog is deleted after it closes, and the caller's
 * callbacks hang on that closing. The toast is one shared instance instead.
 */
#include "ui/kit/dialogs/Notices.h"

#include "platform/Literals.h"
#include "ui/kit/dialogs/ToastMessage.h"
#include "ui/navigation/Stage.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <memory>

namespace vz {
namespace {

Dialog* openOnce(const QString& kind, QQuickItem* owner, const DialogText& text)
{
    auto* dialog = Stage::of(owner).create<Dialog>(kind, owner, [&](Dialog& created) { created.setText(text); });
    dialog->setObjectName(kind);
    // deleteLater() puts the deletion off to the event loop, so the other handlers of this signal
    // still find a live dialog.
    QObject::connect(dialog, &PopUp::closed, dialog, &QObject::deleteLater);
    dialog->open();
    return dialog;
}

Dialog* findOpen(const QString& kind, QQuickItem* owner, const QString& message)
{
    for (Dialog* dialog : owner->findChildren<Dialog*>(kind, Qt::FindDirectChildrenOnly)) {
        // A closed dialog can still be among the children until it is deleted, hence isOpen().
        // Only the message is compared: another title or label does not make a new dialog.
        if (dialog->isOpen() && dialog->message() == message)
            return dialog;
    }
    return nullptr;
}

} // namespace

void showToast(QQuickItem* owner, const QString& message)
{
    Stage::of(owner).shared<ToastMessage>(u"ToastMessage"_s).show(message, owner);
}

void showMessage(QQuickItem* owner, const DialogText& text, Callback<> onClosed)
{
    const QString kind = u"OkDialog"_s;
    Dialog* dialog = findOpen(kind, owner, text.message);
    if (!dialog)
        dialog = openOnce(kind, owner, text);
    dialog->onceClosed(std::move(onClosed));
}

void showError(QQuickItem* owner, const QString& message, Callback<> onClosed)
{
    showMessage(
        owner,
        {.icon = IconText::alert, .title = Texts::get(u"flex.prompt.Error"_s), .message = message, .warns = true},
        std::move(onClosed));
}

void confirm(QQuickItem* owner, const DialogText& text, Callback<> onOk, Callback<> onCancel)
{
    Dialog* dialog = openOnce(u"OkCancelDialog"_s, owner, text);
    // Shared because both closures outlive this call: the first stores how the dialog was closed,
    // the second reads it to pick the callback.
    const auto agreed = std::make_shared<bool>(false);
    QObject::connect(dialog, &PopUp::closed, dialog, [agreed](bool commit) { *agreed = commit; });
    dialog->onceClosed(Callback<>::detached([=] { *agreed ? onOk() : onCancel(); }));
}

} // namespace vz
