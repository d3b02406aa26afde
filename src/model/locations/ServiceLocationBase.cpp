#include "model/locations/ServiceLocationBase.h"

namespace vz {
namespace {

/// As QString::toLower() gives it. Most names are ASCII, which is lowered far faster by hand.
QString lowered(const QString& text)
{
    QString lower(text.size(), Qt::Uninitialized);
    QChar* out = lower.data();
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t code = text[index].unicode();
        if (code >= 0x80)
            return text.toLower();
        out[index] = QChar(code >= u'A' && code <= u'Z' ? char16_t(code + (u'a' - u'A')) : code);
    }
    return lower;
}

} // namespace

VZ_DEFINE_RECORD(ServiceLocationBase)
VZ_DEFINE_RECORD(ServiceLocationListBase)

// A row may carry these counts, but nothing shows them.
void ServiceLocationListBase::setServiceCount(const double&) {}
void ServiceLocationListBase::setTrackingItemCount(const double&) {}

const QString& ServiceLocationListBase::nameLower() const
{
    if (m_nameLower.isEmpty() && !name().isEmpty())
        m_nameLower = lowered(name());
    return m_nameLower;
}

} // namespace vz
