/*
 * Renders five short texts from one set of objects under US English, French and Spanish, and
 * compares label, colon and value with what each language expects. The language is switched
 * through device.languageCode followed by updateLocale, and the texts are built anew after each
 * switch.
 */
#include "features/reports/charts/ReportLines.h"
#include "features/reports/past/PastFacts.h"
#include "features/reports/timetracking/EntryTexts.h"
#include "features/workorders/details/MessageFacts.h"
#include "features/workorders/details/ThreadEntry.h"
#include "model/Constants.h"
#include "model/VZResourceManager.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using Labels = Fixture;

// French puts a blank before the colon, which must not break away from the label.
TEST_F(Labels, MeetTheirValuesAsEachLanguageWritesThem)
{
    TimeTrackingEntry scan;
    scan.setBadgeFirstName(u"Al"_s);
    scan.setBadgeLastName(u"Berg"_s);
    scan.setSubLocationName(u"Annex"_s);
    scan.setSectionName(u"Hall"_s);
    // Left without a sublocation, so that its line has to fall back on the word for none:
    // "Sublocation: None", "Aucun" or "Ninguna".
    ReportBase report;
    PastInspectionDetail line;
    line.setTrackingItemName(u"Door"_s);
    Message message;
    message.setSource(make<Type>());
    message.source()->setName(Constants::WO_TYPE_CLIENT);
    message.source()->setDescription(u"Meridian"_s);
    MessageDetail mailed;
    mailed.setOutsideOriginEmailAddress(u"al@example.com"_s);

    const struct {
        QString language;
        QStringList texts;
    } cases[] = {
        {u"en-US"_s,
         {u"Subloc.: Annex Sec.: Hall"_s, u"Sublocation: None"_s, u"Item: Door"_s, u"Client: Meridian"_s,
          u"via:  al@example.com"_s}},
        {u"fr"_s,
         {u"Sous-empl.\u00a0: Annex Sect.\u00a0: Hall"_s, u"Sous-emplacement\u00a0: Aucun"_s, u"Élément\u00a0: Door"_s,
          u"Client\u00a0: Meridian"_s, u"via\u00a0:  al@example.com"_s}},
        {u"es"_s,
         {u"Subub.: Annex Secc.: Hall"_s, u"Sububicación: Ninguna"_s, u"Elemento: Door"_s, u"Cliente: Meridian"_s,
          u"vía:  al@example.com"_s}},
    };
    for (const auto& each : cases) {
        device.languageCode = each.language;
        VZResourceManager::updateLocale();
        // section(u'\n', 1) drops the first line of the scan message, so the comparison starts at
        // the line with the sublocation and section.
        const QStringList texts{scanMessage(scan).section(u'\n', 1), sublocationLineOf(&report), rowTextOf(line),
                                sourceTextOf(message), ThreadEntry(mailed).via};
        EXPECT_EQ(texts, each.texts) << each.language.toStdString();
    }
    // Puts English back for whatever runs next in this process. A failed EXPECT_EQ does not leave
    // the test, so this is reached after a mismatch too.
    device.languageCode = u"en-US"_s;
    VZResourceManager::updateLocale();
}

} // namespace
} // namespace vz::test
