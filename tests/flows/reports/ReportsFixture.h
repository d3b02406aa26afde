/*
 * Signs a manager in and gives report tests short ways to read the rows a list shows, its count
 * and the last request to the server, and to swipe between pages.
 */
#pragma once

#include "features/reports/ReportRoutes.h"
#include "support/app/AppFixture.h"
#include "support/ui/Pickers.h"

namespace vz::test {

using testing::ElementsAre;

/// The manager is signed in.
class ReportsFixture : public AppFixture {
protected:
    explicit ReportsFixture(FormFactor formFactor = FormFactor::Phone) : AppFixture(formFactor)
    {
        signIn(demo::manager);
    }

    QStringList textsOf(const Target& target)
    {
        QStringList texts;
        for (const QQuickItem* item : ui.findAll(target))
            texts.append(item->property("text").toString());
        return texts;
    }

    std::vector<Value> lastArguments(const QString& operation) { return server.requests(operation).last().arguments; }
    int countOf(const Target& list) { return ui.find(list).property("count").toInt(); }
    // Negative x drags leftwards, by 45% of the width: 180 on a stage 400 wide.
    void swipeToNextPage() { ui.drag("pages", {-0.45 * ui.stage().width(), 0}); }
};

} // namespace vz::test
