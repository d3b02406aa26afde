/*
 * Steps the month count by one within its bounds, signalling only when it changed, and hands out
 * the shared list of inspection types.
 */
#include "features/reports/settings/ScoreSettingsForm.h"

#include "model/Constants.h"

namespace vz {

void ScoreSettingsForm::decrementMonths()
{
    if (!canDecrementMonths())
        return;
    --m_months;
    emit changed();
}

void ScoreSettingsForm::incrementMonths()
{
    if (!canIncrementMonths())
        return;
    ++m_months;
    emit changed();
}

QStringList ScoreSettingsForm::inspectionTypes() const
{
    return Constants::inspectionTypes();
}

} // namespace vz
