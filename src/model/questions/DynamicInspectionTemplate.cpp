#include "model/questions/DynamicInspectionTemplate.h"

namespace vz {

VZ_DEFINE_RECORD(DynamicInspectionTemplate)

QString DynamicInspectionTemplate::headingTextSingleLine() const
{
    return QString(m_headingText).replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace vz
