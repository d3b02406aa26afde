/*
 * Builds the flat list of form fields that carries an inspection's record. uploadRecord joins the
 * groups in a fixed order: identity, template, answers, conclusion, one group for each numbered
 * detail, and last the account and request fields. Small helpers turn values that do not apply
 * into null texts, which is how a field gets left out. The inspection is only read, but the
 * identity group may also look into the store for the service location and its template time.
 */
#include "features/upload/UploadRecord.h"

#include "features/upload/UploadContent.h"
#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/records/Conversions.h"
#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "store/pictures/PictureUtils.h"

#include <QCoreApplication>
#include <QLocale>

namespace vz {

namespace {

// A field with an absent value is not sent, so each of these gives a null text when its field is to be left out.

QString onlyIf(bool condition, const QString& value)
{
    // QString() is null and not merely empty, and leaving a field out rests on that difference.
    return condition ? value : QString();
}

QString unlessEmpty(const QString& value)
{
    // Turns a text that is empty but not null into a null one, so that its field is left out too.
    return onlyIf(!value.isEmpty(), value);
}

// An id of "-1" leaves the field out. Other ids pass unchanged, an empty one included.
QString placeID(const QString& id)
{
    return onlyIf(id != "-1"_L1, id);
}

// The C locale keeps AM and PM the same in whatever language the device uses. The text names no
// time zone, so the caller must convert the moment first. 5 March 2024, 14:07 becomes "03/05/24
// 02:07 PM".
QString dateText(const QDateTime& moment)
{
    return onlyIf(moment.isValid(), QLocale::c().toString(moment, u"MM/dd/yy hh:mm AP"));
}

// Zero means that no choice was made, and the field is left out. NA_RATING gives "NA", and other
// values give "Default".
QString unratedPolicy(int choice)
{
    return onlyIf(choice != 0, choice == Constants::NA_RATING ? u"NA"_s : u"Default"_s);
}

QString platformWord()
{
    switch (Device::current().facts().system) {
    case DeviceFacts::System::IOS:
        return u"iOS"_s;
    case DeviceFacts::System::Android:
        return u"Android"_s;
    case DeviceFacts::System::Desktop:
        break;
    }
    // With no default label above, a compiler can warn when a system is added that the switch does
    // not handle.
    return u"undetermined "_s;
}

QString originOf(const Inspection& inspection)
{
    // An origin that the inspection already carries wins over the device and version of this
    // upload.
    if (!inspection.origin().isEmpty())
        return inspection.origin();
    return platformWord() + u' ' + QCoreApplication::applicationVersion();
}

QString locationIDOf(const Inspection& inspection, const QString& personID)
{
    // The inspection's own location comes first. The stored lists are searched only when it has
    // none or one without an id.
    QString id = inspection.serviceLocation() ? inspection.serviceLocation()->id() : QString();
    if (!id.isEmpty())
        return id;

    const InspectionDAO dao;
    // The search does not stop at a match, so an entry in the unfinished list, read second, wins
    // over one in the finished list. Without a match the id stays empty.
    for (const auto& list : {dao.loadFinishedInspectionList(personID), dao.loadUnfinishedInspectionList(personID)}) {
        for (const auto& entry : list) {
            if (entry->id() == inspection.id())
                id = entry->serviceLocation()->id();
        }
    }
    return id;
}

FormFields identityFields(const Inspection& inspection, const QString& personID)
{
    const QString locationID = locationIDOf(inspection, personID);
    const QDateTime completed =
        inspection.completedDate().isValid() ? inspection.completedDate() : Clock::current().now();
    // The scheduled and template times go out in local time but the completion time in UTC, and
    // the texts do not show which. An inspection completed at 02:30 PM, five hours behind UTC, is
    // sent as 07:30 PM. The template time is looked up with the location found above, even when
    // that came from the stored lists.
    return {
        {u"origin"_s, originOf(inspection)},
        {u"serviceLocationID"_s, locationID},
        {u"inspectionUID"_s, inspection.UID()},
        {u"scheduledDate"_s, dateText(inspection.scheduledDate().toLocalTime())},
        {u"completedDate"_s, dateText(completed.toUTC())},
        {u"useSLTimezoneForCompletedDate"_s, flagText(true)},
        {u"templateTime"_s, dateText(ServiceLocationDAO().getSLTemplateTime(locationID, personID).toLocalTime())},
        {u"typeid"_s, inspection.type() ? inspection.type()->id() : QString()},
        {u"inspectedBy"_s, inspection.inspectedBy() ? inspection.inspectedBy()->id() : QString()},
    };
}

FormFields templateFields(const Inspection& inspection)
{
    const auto& jobIDs = inspection.jobTemplateIDs();
    const auto& questionTemplates = inspection.customQuestionTemplates();
    const auto& ssaIDs = inspection.ssaTemplateIDs();
    // The counts are sent even when they are zero, whereas a list of ids is left out when it is
    // null.
    return {
        {u"templateType"_s, inspection.inspectionTemplateTypeID()},
        {u"advancedInspection"_s, flagText(inspection.advancedInspection())},
        {u"numJobTemplates"_s, QString::number(jobIDs.size())},
        {u"JT"_s, onlyIf(!jobIDs.isNull(), commaSeparated(jobIDs.toQList()))},
        {u"numCQTemplates"_s, QString::number(questionTemplates.size())},
        {u"CQT"_s,
         onlyIf(!questionTemplates.isNull(), commaSeparated(inspection.customQuestionTemplateIDs().toQList()))},
        {u"numSSATemplates"_s, QString::number(ssaIDs.isNull() ? 0 : inspection.ssaTemplates().size())},
        {u"SSAT"_s, onlyIf(!ssaIDs.isNull(), commaSeparated(ssaIDs.toQList()))},
    };
}

/// Of two questions with one id, the later is sent.
FormFields answerFields(const Inspection& inspection)
{
    // The map sorts by question id, so the answers go out in ascending order of id, whatever the
    // order of the templates.
    QMap<int, QString> answers;
    for (const auto& questionTemplate : inspection.customQuestionTemplates()) {
        for (const auto& question : questionTemplate->questions())
            answers.insert(question->id(), question->getAnswerFormattedForUpload());
    }

    FormFields fields;
    for (const auto& [id, answer] : answers.asKeyValueRange())
        fields.append({"DI_"_L1 + idText(id), answer});
    return fields;
}

FormFields conclusionFields(const Inspection& inspection)
{
    const auto& signer = inspection.signoffName();
    // A signature that will not be sent has its flag left out, not sent as false. The flags ask
    // the same functions that yield the signatures to send, so both must keep using them.
    return {
        {u"cspNotes"_s, inspection.notes()},
        {u"clientNotes"_s, inspection.clientNotes()},
        {u"internalNotes"_s, inspection.hiddenNotes()},
        {u"planOfAction"_s, inspection.planOfAction()},
        {u"confirmedByName"_s, inspection.signoffUserName()},
        {u"confirmedByPassMD5"_s, unlessEmpty(inspection.signoffPassword())},
        {u"hasVerivezevSignature"_s, onlyIf(verivezevSignatureOf(inspection).has_value(), flagText(true))},
        {u"hasClientSignature"_s, onlyIf(clientSignatureOf(inspection).has_value(), flagText(true))},
        {u"approvedByFirstName"_s, signer ? signer->firstName() : QString()},
        {u"approvedByLastName"_s, signer ? signer->lastName() : QString()},
        {u"partial"_s, flagText(inspection.partial())},
        {u"unrated"_s, unratedPolicy(inspection.allUnratedServicesRating())},
        {u"unratedSSA"_s, unratedPolicy(inspection.allUnratedSSAServicesRating())},
    };
}

FormFields detailFields(const NumberedDetail& entry)
{
    const InspectionDetail& detail = *entry.detail;
    const QString number = QString::number(entry.number);
    // Asked once, so that the file's id and name are sent together or not at all. A record that is
    // sent again no longer announces a picture that has already arrived.
    const bool hasPicture = entry.hasPictureFile();
    // The number ties the fields of one entry together: entry 3 sends DJTS_3, DTI_3 and so on, and
    // its DFID_3 holds "-3".
    return {
        {"DJTS_"_L1 + number, entry.service->jobTemplateServiceID()},
        {"DTI_"_L1 + number, entry.trackingItem ? entry.trackingItem->id() : QString()},
        {"DSLID_"_L1 + number, placeID(detail.sublocationID())},
        {"DSID_"_L1 + number, placeID(detail.sectionID())},
        {"DN_"_L1 + number, unlessEmpty(detail.notes())},
        {"DR_"_L1 + number, onlyIf(detail.ratingID() != CustomRating::UNRATED_RATING_ID, detail.ratingID())},
        {"DFID_"_L1 + number, onlyIf(hasPicture, entry.fileID())},
        {"DFN_"_L1 + number, onlyIf(hasPicture, PictureUtils::fileNameOf(detail.imageURL()))},
    };
}

FormFields requestFields(const CurrentUser& user)
{
    return {
        {u"userName"_s, user.userName()},
        {u"password"_s, user.password()},
        {u"m"_s, u"saveInspectionV4"_s},
        {u"syncInspectionUpload"_s, flagText(true)},
        {u"useSeparateNotificationThread"_s, flagText(true)},
    };
}

} // namespace

FormFields uploadRecord(const Inspection& inspection, const CurrentUser& user)
{
    FormFields fields = identityFields(inspection, user.personID()) + templateFields(inspection)
                        + answerFields(inspection) + conclusionFields(inspection);
    for (const NumberedDetail& entry : numberedDetails(inspection))
        fields += detailFields(entry);
    return fields + requestFields(user);
}

} // namespace vz
