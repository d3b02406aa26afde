/*
 * Builds a work-order type and its display name.
 */
#include "model/workorders/MessageType.h"

#include "model/VZResourceManager.h"

namespace vz {

VZ_DEFINE_RECORD(MessageType)

MessageType::MessageType(QString id, QString name, QString description, bool isInternal)
    : Type(std::move(id), std::move(name), std::move(description)), m_isInternal(isInternal)
{}

QString MessageType::getDisplayName() const
{
    // Only internal types get the translated suffix: "Repair" reads "Repair (Internal)" where the
    // resource text is "Internal". name() itself stays unchanged.
    return m_isInternal ? name() + " ("_L1 + VZResourceManager::getString(u"flex.prompt.Internal"_s) + u')' : name();
}

} // namespace vz
