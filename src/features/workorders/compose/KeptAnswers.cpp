/*
 * Remembers the last record shown for each question and copies its answer to the record that
 * replaces it.
 */
#include "features/workorders/compose/KeptAnswers.h"

namespace vz {

void KeptAnswers::carryOverTo(const RefList<DynamicInspectionTemplate>& templates)
{
    for (const auto& questionTemplate : templates) {
        for (const auto& question : questionTemplate->questions()) {
            // A question seen for the first time gets an empty entry here and keeps the answer it
            // came with.
            Ref<DynamicQuestion>& lastShown = m_lastShown[{questionTemplate->id(), question->id()}];
            if (lastShown)
                question->setAnswer(lastShown->answer());
            // Questions missing from this load keep their entry, so their answers return if they
            // do.
            lastShown = question;
        }
    }
}

} // namespace vz
