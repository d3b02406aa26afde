#include "ui/kit/dialogs/ToastMessage.h"

namespace vz {
namespace {

constexpr std::chrono::milliseconds stay(3000);

} // namespace

ToastMessage::ToastMessage(QQuickItem* parent) : PopUp(parent)
{
    connect(this, &PopUp::isOpenChanged, this, [this] {
        if (isOpen())
            m_stay.start(stay, [this] { close(); });
        else
            m_stay.stop();
    });
}

void ToastMessage::show(const QString& message, const QRectF& area)
{
    open(); // First, since ending a fade-out may show another message.
    m_message = message;
    m_area = area;
    emit messageChanged();
}

} // namespace vz
