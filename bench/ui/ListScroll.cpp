/*
 * Checks that drawing a frame while scrolling costs about the same in a list of 10,000 rows as in
 * one of 100. Both samples use the same window and list item, and each puts its own model in
 * before it scrolls.
 */
#include "bench/Figure.h"
#include "support/ui/TestWindow.h"
#include "ui/models/RowModel.h"

namespace vz::bench {
namespace {

// At 30 points a frame, 120 frames move the list by 3600 points in each sample.
constexpr int framesPerSample = 120;
constexpr double pointsPerFrame = 30;

struct Place {
    QString name;
};

/// Scrolls the same way through the middle of a list of any length, drawing each frame.
Sample scrolling(test::TestWindow& ui, RowModel<Place>& model, int rowCount)
{
    // The rows are made when the sample is created, so filling the model is never part of its
    // time.
    std::vector<Place> places;
    for (int number = 0; number < rowCount; ++number)
        places.push_back({u"Harbour Street Medical Centre, east wing, room %1"_s.arg(10000 + number)});
    model.setRows(std::move(places));

    return [&ui, &model] {
        QQuickItem& list = ui.find("list");
        list.setProperty("model", QVariant::fromValue<QObject*>(&model));
        // Starts forty rows before the middle: at row 4960 of 10,000, and at row 10 of 100.
        QMetaObject::invokeMethod(&list, "ensureIndexIsVisible", Q_ARG(int, model.count() / 2 - 40));
        ui.settle();
        const double total = millisecondsOf([&] {
            for (int frame = 0; frame < framesPerSample; ++frame) {
                list.setProperty("contentY", list.property("contentY").toDouble() + pointsPerFrame);
                ui.grab();
            }
        });
        return total / framesPerSample;
    };
}

const Figure listScroll("list-scroll", 1.2, [] {
    test::FakeDevice device;
    test::ManualClock clock;
    RowModel<Place> longList{{"text", &Place::name}};
    RowModel<Place> shortList{{"text", &Place::name}};
    test::TestWindow ui(device, clock, test::FormFactor::Phone);
    ui.load(uR"(RowList {
        objectName: "list"; anchors.fill: parent; delegate: MidTruncatingItemRenderer { required text }
    })"_s);
    return ratio(scrolling(ui, longList, 10'000), scrolling(ui, shortList, 100));
});

} // namespace
} // namespace vz::bench
