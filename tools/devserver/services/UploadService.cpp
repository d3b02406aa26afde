/*
 * Receives finished inspections in separate posts: first the record, then the pictures and
 * signatures that belong to it. The record is stored in the World, and the reply carries the id
 * that later file posts must name. Those files are accepted only from the user who sent the record
 * last. A record with a wrong login or without permission is answered in XML with status 200,
 * whereas a file post with such a problem throws a Refusal. All state lives in the World, so a
 * record may come again between its files.
 */
#include "devserver/Paths.h"
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/World.h"
#include "model/Constants.h"

#include <QLocale>

namespace vz::dev {

namespace {

// The root goes in as it is, without escaping, so callers pass finished markup. Status 200 is used
// for failures too; the client has to read the root element to tell them apart.
RawResponse xmlResponse(const QString& root)
{
    return {200, "text/xml; charset=UTF-8", R"(<?xml version="1.0" encoding="UTF-8"?>)" + root.toUtf8()};
}

/// Reads "03/16/26 01:30 PM" as a moment in UTC.
QDateTime completedDateOf(const Form& form)
{
    const QString text = requiredField(form, u"completedDate"_s);
    // The year comes with two digits, so the century is put in at index 6: "03/16/26" becomes
    // "03/16/2026".
    const QDate date = QDate::fromString(text.section(u' ', 0, 0).insert(6, "20"_L1), u"MM/dd/yyyy");
    // Everything after the first space is the time, "01:30 PM" in the example. The C locale keeps
    // AM and PM readable whatever the system's language is.
    const QTime time = QLocale::c().toTime(text.section(u' ', 1), u"hh:mm AP"_s);
    if (!date.isValid() || !time.isValid())
        throw BadRequest{u"the field completedDate is no date"_s};
    return {date, time, Qt::UTC};
}

/// A repeated record no longer names the pictures that have arrived, so those count as announced too.
QList<UploadedDetail> detailsOf(const Form& form, const QMap<int, UploadedFile>& pictures)
{
    QList<UploadedDetail> details;
    // Details are numbered from 1 without gaps, and the first missing DJTS field ends the list:
    // with DJTS_1, DJTS_2 and DJTS_4, only two details are read.
    for (int number = 1; form.fields.contains(u"DJTS_%1"_s.arg(number)); ++number) {
        const auto field = [&](QLatin1StringView prefix) {
            return form.fields.value(prefix + QString::number(number));
        };
        // The picture of detail 3 is expected under the id -3. If it has arrived, -3 is kept even
        // when DFID_3 is gone from a repeated record. Otherwise DFID_3 decides, and a missing or
        // unreadable one gives 0, an id that savePicture does not accept.
        details.append({
            .jobTemplateServiceID = field("DJTS_"_L1),
            .trackingItemID = field("DTI_"_L1),
            .sublocationID = field("DSLID_"_L1),
            .sectionID = field("DSID_"_L1),
            .ratingID = field("DR_"_L1),
            .notes = field("DN_"_L1),
            .pictureID = pictures.contains(-number) ? -number : field("DFID_"_L1).toInt(),
        });
    }
    return details;
}

/// The field "DI_12" holds "12:4,7", or "l12:Clean" for what was typed.
Map<QString> answersOf(const Form& form)
{
    Map<QString> answers;
    for (const auto& [name, text] : form.fields.asKeyValueRange()) {
        if (!name.startsWith("DI_"_L1))
            continue;
        const QString questionID = name.sliced(3);
        // The question's id must be repeated in the text, and the colon belongs to the comparison,
        // so that DI_1 does not accept "12:4".
        if (!text.startsWith(questionID + u':') && !text.startsWith(u'l' + questionID + u':'))
            throw BadRequest{u"the field %1 is no answer"_s.arg(name)};
        // Only the first colon separates: "12:4,7" is stored as "4,7", and "l12:Open 9:00" as
        // "Open 9:00". The leading l is dropped, so the stored text no longer tells whether it was
        // chosen or typed.
        answers.insert(questionID, text.sliced(text.indexOf(u':') + 1));
    }
    return answers;
}

// The edit role is needed in any case. The second role matters only if advancedInspection is
// exactly "true"; a missing field counts as not advanced.
bool mayUpload(const Account& account, const Form& form)
{
    const bool isAdvanced = form.fields.value(u"advancedInspection"_s) == "true"_L1;
    return account.roles.contains(Constants::ROLE_ID_INSPECTIONS_EDIT)
           && (!isAdvanced || account.roles.contains(Constants::ROLE_ID_ALLOW_ADVANCEDINSPECTIONS));
}

UploadedFile fileOf(const Form& form)
{
    const UploadedFile file = form.files.value(u"fileData"_s);
    // A missing file gives a default UploadedFile without bytes, so this one test rejects missing
    // and empty files alike.
    if (file.bytes.isEmpty())
        throw BadRequest{u"the file fileData is missing"_s};
    return file;
}

// Handles the three posts over a World that it only refers to, so the World must outlive the
// service. The file posts share inspectionOfFile, which checks login and ownership before anything
// is stored.
class UploadService {
public:
    explicit UploadService(World& world) : m_world(world) {}

    // Checks the method, then the login, then the permission, and only then stores the record
    // through keep. A malformed field throws inside keep before the list of inspections is
    // touched.
    void saveRecord(const Form& form, const Reply& reply)
    {
        if (requiredField(form, u"m"_s) != "saveInspectionV4"_L1)
            throw BadRequest{u"the field m names an unknown method"_s};
        const Account* account = sender(form, u"password"_s);
        if (!account)
            return reply(xmlResponse(u"<xml_error>Invalid user name or password</xml_error>"_s));
        if (!mayUpload(*account, form))
            return reply(xmlResponse(u"<FAILURE>Permission denied</FAILURE>"_s));
        reply(xmlResponse(u"<SUCCESS><inspectionID>%1</inspectionID></SUCCESS>"_s.arg(keep(form, *account))));
    }

    void savePicture(const Form& form, const Reply& reply)
    {
        UploadedInspection& inspection = inspectionOfFile(form);
        const int fileID = requiredNumber(form, u"fileID"_s);
        // Only negative ids that a detail of the record carries are taken, so the record has to
        // come before its pictures. Sending the same id again replaces the earlier picture.
        if (fileID >= 0 || std::ranges::count(inspection.details, fileID, &UploadedDetail::pictureID) == 0)
            throw BadRequest{u"the record announces no picture %1"_s.arg(fileID)};
        inspection.pictures.insert(fileID, fileOf(form));
        reply(xmlResponse(u"<SUCCESS/>"_s));
    }

    void saveSignature(const Form& form, const Reply& reply)
    {
        UploadedInspection& inspection = inspectionOfFile(form);
        const int fileID = requiredNumber(form, u"fileID"_s);
        // Signatures are not announced in the details. They have two fixed ids instead, and any
        // other id is rejected.
        if (fileID != UploadedInspection::verivezevSignatureID && fileID != UploadedInspection::clientSignatureID)
            throw BadRequest{u"there is no signature %1"_s.arg(fileID)};
        inspection.signatures.insert(fileID, fileOf(form));
        reply(xmlResponse(u"<SUCCESS/>"_s));
    }

private:
    // The field with the credential is a parameter because the posts spell it differently:
    // "password" in the record, "passWord" with the files. Null means that the login failed.
    const Account* sender(const Form& form, const QString& credentialField) const
    {
        return m_world.authenticate(requiredField(form, u"userName"_s), requiredField(form, credentialField));
    }

    /// Returns the inspection's id. A record that comes again replaces the earlier one and keeps its id and its files.
    QString keep(const Form& form, const Account& account)
    {
        const QString uid = requiredField(form, u"inspectionUID"_s);
        // The uid sent with the record is what marks a repetition; the id that the World assigns
        // is not known to the sender before the first reply.
        const auto known = std::ranges::find(m_world.inspections, uid, &UploadedInspection::uid);
        const bool isNew = known == m_world.inspections.end();

        // Works on a copy, because read can throw halfway. The stored inspection then stays as it
        // was. For a repeated record the copy also brings along the files that read needs to look
        // at.
        UploadedInspection inspection = isNew ? UploadedInspection{.id = m_world.newID(), .uid = uid} : *known;
        read(form, inspection);
        inspection.uploadedByID = account.personID;
        ++inspection.timesReceived;
        if (isNew)
            m_world.inspections.append(inspection);
        else
            *known = inspection;
        return inspection.id;
    }

    void read(const Form& form, UploadedInspection& inspection) const
    {
        inspection.serviceLocationID = requiredField(form, u"serviceLocationID"_s);
        inspection.completedDate = completedDateOf(form);
        inspection.details = detailsOf(form, inspection.pictures);
        inspection.answers = answersOf(form);
        // All fields are kept for later display, except the sender's password here and the
        // confirmer's credential, which take removes below while handing it over for the login.
        inspection.fields = form.fields;
        inspection.fields.remove(u"password"_s);

        const Account* signer = m_world.authenticate(form.fields.value(u"confirmedByName"_s),
                                                     inspection.fields.take(u"confirmedByPassMD5"_s));
        // The confirmation counts only if the login succeeds and the person belongs to a client.
        // Otherwise confirmedByID is cleared and the record is still accepted.
        const bool isClient = signer && !m_world.people.value(signer->personID).clientID.isNull();
        inspection.confirmedByID = isClient ? signer->personID : QString();
    }

    // Returns a reference into the World's list, so that callers can add files in place. It must
    // not be held while inspections are appended.
    UploadedInspection& inspectionOfFile(const Form& form)
    {
        const Account* account = sender(form, u"passWord"_s);
        if (!account)
            throw Refusal{u"Invalid user name or password"_s};
        const auto inspection =
            std::ranges::find(m_world.inspections, requiredField(form, u"inspectionID"_s), &UploadedInspection::id);
        // An unknown id and somebody else's inspection get the same 404.
        if (inspection == m_world.inspections.end() || inspection->uploadedByID != account->personID)
            throw Refusal{u"This user has uploaded no such inspection."_s, 404};
        // The location is optional, but if it is sent it must match the record.
        if (const QString id = form.fields.value(u"slID"_s); !id.isEmpty() && id != inspection->serviceLocationID)
            throw BadRequest{u"the field slID is not the inspection's location"_s};
        return *inspection;
    }

    World& m_world;
};

} // namespace

void addUploadService(Router& router, World& world)
{
    // The endpoints share one service, which stays alive as long as one of them holds the pointer.
    const auto service = std::make_shared<UploadService>(world);
    router.addEndpoint("POST", paths::inspectionRecord, service, &UploadService::saveRecord);
    router.addEndpoint("POST", paths::inspectionPicture, service, &UploadService::savePicture);
    router.addEndpoint("POST", paths::inspectionSignature, service, &UploadService::saveSignature);
}

} // namespace vz::dev
