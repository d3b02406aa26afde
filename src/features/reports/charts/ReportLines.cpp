#include "features/reports/charts/ReportLines.h"

#include "ui/theme/Texts.h"

namespace vz {

namespace {

QString nameOrNone(const QString& name)
{
    return name.isEmpty() ? Texts::get(u"prompt.None"_s) : name;
}

} // namespace

QString reportLine(const QString& key, const QString& value)
{
    return Texts::get(key) + ": "_L1 + value;
}

QString sublocationLineOf(const ReportBase* report)
{
    return reportLine(u"prompt.SubLocation"_s, report ? nameOrNone(report->sublocationName()) : QString());
}

QString sectionLineOf(const ReportBase* report)
{
    return reportLine(u"prompt.Section"_s, report ? nameOrNone(report->sectionName()) : QString());
}

} // namespace vz
