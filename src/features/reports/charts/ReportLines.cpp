/*
 * Builds the labelled lines above a chart. The place lines tell two blanks apart: a missing report
 * leaves the value empty, while a report with an empty name gets the text for "None".
 */
#include "features/reports/charts/ReportLines.h"

#include "ui/theme/Texts.h"

namespace vz {

namespace {

QString nameOr(const QString& name, const QString& noneKey)
{
    return name.isEmpty() ? Texts::get(noneKey) : name;
}

} // namespace

QString reportLine(const QString& key, const QString& value)
{
    return Texts::labelled(Texts::get(key), value);
}

QString sublocationLineOf(const ReportBase* report)
{
    return reportLine(u"prompt.SubLocation"_s,
                      report ? nameOr(report->sublocationName(), u"prompt.NoneSublocation"_s) : QString());
}

QString sectionLineOf(const ReportBase* report)
{
    return reportLine(u"prompt.Section"_s, report ? nameOr(report->sectionName(), u"prompt.NoneSection"_s) : QString());
}

} // namespace vz
