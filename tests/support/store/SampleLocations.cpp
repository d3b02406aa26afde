/*
 * Supplies store tests with a small download, a user and an inspection. The download starts as
 * JSON text, which valueOf() turns into the application's own values and LocationDownload then
 * parses like a server's answer. storeDownload() writes it for one person and waits for the
 * outcome. startInspection() reads the location back from the store, so the download has to be
 * stored for Ann before it.
 */
#include "support/store/SampleLocations.h"

#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "support/store/TestStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vz::test {
namespace {

// The entries refer to each other by id, so a changed id has to be changed wherever it is used.
// Harbor Tower lists job templates 10 and 11 itself and gets 12 through type 60; question template
// 30 comes both ways. Some entries differ on purpose-relevant points: client 5 has two names,
// tracking item 201 weighs 3 in one service and 4 in another, and question 302 stands second but
// has order 1. Clinic has no templates. Sub-location 511, named by template 42, is found in
// sub-location template 51, which Airport lists and Harbor Tower does not.
constexpr auto answer = R"({
"sls": [
    {"id": 1, "name": "Harbor Tower", "clientId": 5, "clientName": "Acme", "downloadTime": 1773000000000,
     "inspectionScoreDisplayDecimalPlaces": 1, "contactIDs": "91,92", "jobTemplateIDs": [10, 11],
     "ssaTemplateIDs": [40, 41], "dynamicInspectionTemplateIDs": [31, 30], "subLocationTemplateIDs": [50],
     "inspectionTemplateTypeIDs": "60", "addresses": [{"id": 1, "city": "Springfield", "primary": true}]},
    {"id": 2, "name": "Airport", "clientId": 5, "clientName": "Acme Inc.", "jobTemplateIDs": [10],
     "subLocationTemplateIDs": [51], "inspectionTemplateTypeIDs": "60"},
    {"id": 3, "name": "Clinic", "clientId": 6, "clientName": "Health"}],
"contacts": [
    {"id": 91, "name": {"firstName": "Zoe", "lastName": "Adler"}, "phones": [{"id": 1, "number": "123"}]},
    {"id": 92, "name": {"firstName": "Max", "lastName": "Weber"}}],
"jts": [
    {"id": 10, "name": "Daily", "jobTemplateServices": [
        {"id": 1, "jobTemplateServiceID": 101, "name": "Mop\r\nfloors", "areaType": "Office", "frequency": "Daily",
         "weight": 2.5, "customRatingTemplateID": 20, "trackingItems": [
            {"id": 201, "name": "Stairs", "weight": 3}, {"id": 202, "name": "Corners"}]},
        {"id": 2, "jobTemplateServiceID": 102, "name": "Dust", "areaType": "atrium", "frequency": "Daily",
         "customRatingTemplateID": 20, "trackingItems": [{"id": 201, "name": "Stairs", "weight": 4}]}]},
    {"id": 11, "name": "Weekly", "jobTemplateServices": [
        {"id": 3, "jobTemplateServiceID": 111, "name": "Windows", "areaType": "Étage", "frequency": "Weekly",
         "customRatingTemplateID": 21}]},
    {"id": 12, "name": "Nightly", "jobTemplateServices": [
        {"id": 4, "jobTemplateServiceID": 121, "name": "Lock up", "customRatingTemplateID": 21}]}],
"crts": [
    {"id": 20, "name": "Quality", "defaultCustomRatingID": 2, "customRatings": {
        "1": {"id": 1, "abbreviation": "Bad", "percentage": 0, "deficient": true, "orderID": 2},
        "2": {"id": 2, "abbreviation": "Good", "percentage": 0.9, "colorHexString": "008000", "orderID": 1}}},
    {"id": 21, "name": "Done", "customRatings": {"3": {"id": 3, "abbreviation": "Yes", "percentage": 1}}}],
"cqts": [
    {"id": 30, "name": "Safety", "headingText": "Look around", "questions": [
        {"id": 301, "type": 1, "prompt": "Hazards", "orderID": 2, "required": true, "options": {"4": "single"}},
        {"id": 302, "type": 2, "prompt": "Exits", "orderID": 1, "possibleAnswers": [
            {"id": 1, "prompt": "Blocked", "orderId": 10}, {"id": 2, "prompt": "Free", "orderId": 9}]}]},
    {"id": 31, "name": "Supplies"},
    {"id": 32, "name": "Alarm", "questions": [{"id": 321, "type": 1, "prompt": "Code"}]}],
"ssas": [
    {"id": 40, "name": "Floors", "details": [
        {"ssaTemplateID": 40, "jobTemplateServiceID": 101, "subLocationID": 501, "sectionID": 601}]},
    {"id": 41, "name": "Glass", "details": [{"ssaTemplateID": 41, "jobTemplateServiceID": 111}]},
    {"id": 42, "name": "Doors", "details": [{"ssaTemplateID": 42, "jobTemplateServiceID": 121, "subLocationID": 511}]}],
"subtemplates": [
    {"id": 50, "subLocations": [
        {"id": 501, "name": "Lobby", "sections": [{"id": 601, "name": "West"}, {"id": 602, "name": "east"}]},
        {"id": 502, "name": "basement"}]},
    {"id": 51, "subLocations": [{"id": 511, "name": "Gate", "sections": [{"id": 611, "name": "Ramp"}]}]}],
"itts": [
    {"inspectionTemplateTypeID": 60, "inspectionTemplateTypeName": "Night shift", "jobTemplateIDs": [12],
     "dynamicInspectionTemplateIDs": [32, 30], "ssaTemplateIDs": [42]}]
})";

// Converts from the outside in, calling itself for the entries of arrays and objects; texts, truth
// values and numbers end the recursion.
Value valueOf(const QJsonValue& json)
{
    if (json.isArray()) {
        // The const covers the handle and not the entries, so append() still works.
        const List<Value> list;
        for (const QJsonValue entry : json.toArray())
            list.append(valueOf(entry));
        return list;
    }
    if (json.isObject()) {
        const auto object = Object::create();
        // QJsonObject gives its keys sorted, so the fields arrive by name and not in the order of
        // the text above.
        for (const QString& name : json.toObject().keys())
            object->append(name, valueOf(json[name]));
        return object;
    }
    // What is neither text nor truth value is read as a double: the id 1 becomes 1.0, and a null
    // would become 0.
    return json.isString() ? Value(json.toString()) : json.isBool() ? Value(json.toBool()) : Value(json.toDouble());
}

} // namespace

LocationDownload sampleDownload()
{
    return LocationDownload::fromAnswer(valueOf(QJsonDocument::fromJson(answer).object()));
}

Ref<CurrentUser> sampleUser(const QString& personID)
{
    const auto user = make<CurrentUser>();
    user->setPersonID(personID);
    user->setName(make<Name>(u"Ann"_s, u"Lee"_s));
    return user;
}

bool storeDownload(const LocationDownload& download, const QString& personID)
{
    // The callbacks refer to these locals, so the wait below has to finish before the function
    // returns.
    const QObject receiver;
    int successes = 0;
    int failures = 0;
    ServiceLocationDAO().saveAllSLInfo(download, personID, {&receiver, [&] { ++successes; }},
                                       {&receiver, [&] { ++failures; }});
    TestStore::waitForWrites();
    // The sum catches a missing callback, a repeated one, and a success together with a failure.
    EXPECT_EQ(successes + failures, 1);
    return successes > 0;
}

Ref<Inspection> startInspection(const List<QString>& jobTemplateIDs, const List<QString>& questionTemplateIDs,
                                const QString& ittID)
{
    // The location is loaded as Ann's, and sampleUser() without an argument is Ann too, so both
    // have the same person id.
    return InspectionDAO().createNewInspection(ServiceLocationDAO().loadServiceLocation(harborTower, ann),
                                               *sampleUser(), jobTemplateIDs, questionTemplateIDs, ittID);
}

} // namespace vz::test
