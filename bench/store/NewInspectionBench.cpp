#include "EmptyStore.h"
#include "bench/Figure.h"
#include "support/store/SampleLocations.h"

namespace vz::bench {
namespace {

constexpr int childrenOfEach = 5;

/// Records with ids from `firstID` on, whose names are in another order.
template <typename R>
RefList<R> numbered(int firstID, int count)
{
    const RefList<R> records;
    for (int id = firstID; id < firstID + count; ++id) {
        const QString name = u"Number %1"_s.arg(id * 7919 % 10007);
        const auto record = make<R>();
        record->setFieldValue(u"id", id);
        record->setFieldValue(u"name", name);
        record->setFieldValue(u"prompt", name);
        records.append(record);
    }
    return records;
}

/// Harbor Tower with so many services and sublocations, and three questions for every ten of them.
LocationDownload downloadOfSize(int size)
{
    const auto services = numbered<JobTemplateService>(1000, size);
    for (const auto& service : services) {
        service->setJobTemplateServiceID(service->id());
        service->setCustomRatingTemplateID(u"20"_s);
        service->setTrackingItems(numbered<TrackingItem>(service->id().toInt() * childrenOfEach, childrenOfEach));
    }
    const auto sublocations = numbered<SubLocation>(1000, size);
    for (const auto& place : sublocations)
        place->setSections(numbered<SubLocationSection>(place->id().toInt() * childrenOfEach, childrenOfEach));
    const auto questions = numbered<DynamicQuestion>(1000, size * 3 / 10);
    for (const auto& question : questions) {
        question->setOptions({{u"4"_s, u"single"_s}});
        question->setPossibleAnswers(numbered<DynamicPossibleAnswer>(question->id() * childrenOfEach, childrenOfEach));
        for (const auto& choice : question->possibleAnswers())
            choice->setOrderId(choice->id());
    }

    const LocationDownload download = test::sampleDownload();
    download.locations.first()->setJobTemplateIDs({download.jobTemplates.first()->id()});
    download.jobTemplates.first()->setJobTemplateServices(services);
    download.sublocationTemplates.first()->setSubLocations(sublocations);
    download.questionTemplates.first()->setQuestions(questions);
    return download;
}

/// Starts an inspection at a location of that size.
Sample newInspectionOfSize(int size)
{
    return [size] {
        const EmptyStore store;
        test::storeDownload(downloadOfSize(size));
        // The first one prepares the statements, a fixed cost that would hide growth.
        const auto first = test::startInspection();
        if (first->serviceList().size() != size || first->sections().size() != size)
            qFatal("The new inspection is incomplete");
        test::TestStore::waitForWrites();

        Ref<Inspection> second;
        return costOf([&] { second = test::startInspection(); });
    };
}

const Figure newInspectionGrowth("new-inspection-growth", 12, [] { return growth(newInspectionOfSize, 100, 9); });

} // namespace
} // namespace vz::bench
