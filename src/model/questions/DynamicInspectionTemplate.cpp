/*
 * Turns the heading into one line or into clean lines, working on a copy so that the stored text
 * stays as it came.
 */
#include "model/questions/DynamicInspectionTemplate.h"

namespace vz {

VZ_DEFINE_RECORD(DynamicInspectionTemplate)

QString DynamicInspectionTemplate::headingTextSingleLine() const
{
    return QString(m_headingText).replace(u'\r', u' ').replace(u'\n', u' ');
}

QString DynamicInspectionTemplate::headingLines() const
{
    // The pair goes first; otherwise "\r\n" would become two line feeds.
    return QString(m_headingText).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').trimmed();
}

} // namespace vz
