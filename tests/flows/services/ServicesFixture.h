/*
 * Signs a field user in, starts an inspection at a demo location and opens its Services tab, then
 * offers lookups for the tests that work there. Tests must call inspect() first, since it sets the
 * inspection that service() searches. That lookup reads the model by id, while row() reads the
 * screen by name, so a test can compare the two.
 */
#pragma once

#include "model/inspection/Inspection.h"
#include "support/app/AppFixture.h"

#include <gmock/gmock.h>

namespace vz::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// The Services tab of a new inspection.
class ServicesFixture : public AppFixture {
protected:
    explicit ServicesFixture(FormFactor formFactor = FormFactor::Phone) : AppFixture(formFactor)
    {
        signIn(demo::field);
    }

    void inspect(const demo::Named& location, const routes::StartPlace& start = {})
    {
        inspection = startInspection(location);
        open(routes::inspection(start));
        ui.waitFor("servicesList");
    }

    Ref<JobTemplateService> service(const demo::Named& wanted) const
    {
        for (const auto& candidate : inspection->serviceList().all()) {
            if (candidate->jobTemplateServiceID() == wanted.id)
                return candidate;
        }
        // Throwing ends the test with the name that was missing, where a null result would fail
        // later and less clearly.
        throw DriverError(u"There is no service "_s + wanted.name);
    }

    /// The row that shows this name.
    QQuickItem& row(const demo::Named& item)
    {
        for (QQuickItem* candidate : ui.findAll("serviceRow")) {
            if (candidate->property("name") == item.name)
                return *candidate;
        }
        throw DriverError(u"There is no row for "_s + item.name);
    }

    // Each row has controls of the same names, so the search is limited to the row of this item.
    void tapIn(const demo::Named& item, const Target& control) { ui.tap(ui.find(control, &row(item))); }

    /// The labels of the chips that show as selected.
    QStringList selectedIn(QQuickItem& within)
    {
        QStringList labels;
        for (const QQuickItem* chip : ui.findAll("ratingButton", &within)) {
            if (chip->property("selected").toBool())
                labels.append(chip->property("label").toString());
        }
        return labels;
    }

    /// The committed entries, each as "rating sublocation section".
    static QStringList entriesOf(const ServiceBase& item)
    {
        QStringList entries;
        for (const auto& entry : item.details())
            entries.append(
                QStringList{entry->ratingID(), entry->sublocationID(), entry->sectionID()}.join(u' ').trimmed());
        return entries;
    }

    QStringList breadcrumbs() { return ui.texts(&ui.find("breadcrumbStrip")); }

    Ref<Inspection> inspection;
};

} // namespace vz::test
