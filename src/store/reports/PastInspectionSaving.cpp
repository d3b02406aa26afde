/*
 * Saves past inspections with their lines, custom forms and questions, and removes those of a
 * location that are no longer to be kept. Rows hold picture paths and not bytes, so
 * savePastInspection first moves the pictures to files, then gathers the inspector, main row,
 * lines and forms in one Batch and writes it once. Its loaded argument also decides whether an
 * empty list clears what is stored or leaves it alone.
 */
#include "model/reports/PastInspection.h"
#include "store/InspectionDAO.h"
#include "store/pictures/PictureUtils.h"

namespace vz {
namespace {

/// Replaces a record's picture bytes, if it has any, by the path of a new file. False when that cannot be written.
template <typename R>
bool moveToFile(R& record, const QByteArray& bytes, void (R::*setBytes)(QByteArray), void (R::*setPath)(QString),
                QLatin1StringView prefix)
{
    // No bytes means nothing to move, which counts as success and leaves a path set earlier
    // untouched.
    if (bytes.isEmpty())
        return true;
    // The record changes only after the file is written. On failure it keeps its bytes, so a later
    // save can try again; on success they are cleared, so a later save does not write the picture
    // a second time.
    const QString path = PictureUtils::savePictureToDisk(bytes, prefix);
    if (path.isNull())
        return false;
    (record.*setPath)(path);
    (record.*setBytes)({});
    return true;
}

bool movePicturesToFiles(PastInspection& inspection)
{
    const auto moveLinePicture = [](const Ref<PastInspectionDetail>& line) {
        return moveToFile(*line, line->picture(), &PastInspectionDetail::setPicture,
                          &PastInspectionDetail::setPicturePath, PictureUtils::picturePrefix);
    };
    // The first failure ends the chain. If the client signature is written and the other signature
    // fails, the line pictures are not tried; the client signature keeps its new path, and the
    // next attempt passes over it because its bytes are gone.
    return moveToFile(inspection, inspection.clientSignature(), &PastInspection::setClientSignature,
                      &PastInspection::setClientSignaturePath, PictureUtils::clientSignaturePrefix)
           && moveToFile(inspection, inspection.verivezevSignature(), &PastInspection::setVerivezevSignature,
                         &PastInspection::setVerivezevSignaturePath, PictureUtils::verivezevSignaturePrefix)
           && std::ranges::all_of(inspection.details().all(), moveLinePicture);
}

/// A row of the server's list says nothing about lines and questions, also when it comes with empty lists.
template <typename T>
bool replacesStored(const List<T>& list, bool isDownload)
{
    // For a download an empty list replaces the stored rows, which deletes them, and just a null
    // list leaves them. Otherwise it takes at least one entry: an empty list keeps 5 stored lines,
    // while a list of 3 replaces them.
    return isDownload ? !list.isNull() : list.all().size() > 0;
}

void saveRow(Batch& batch, const PastInspection& inspection, bool loaded)
{
    // The names, like the type and inspector below, are read by field name through Value and not
    // dereferenced here. The inspector at least can be null, as the check in savePastInspection
    // shows.
    const Value signoffName = inspection.signoffName();
    const Value confirmedBy = inspection.confirmedBy();
    // Values are bound by position, so a new column needs its name, its placeholder and its value
    // at the same place in all three lists. hiddenNotes() goes into internalNotes and
    // planOfAction() into planofactionNotes; the SELECT for loading maps them back.
    batch.add(uR"(
        INSERT OR REPLACE INTO pastinspection
            (pastInspectionID, serviceLocationID, typeid, scheduledDate, completedDate, notes, clientNotes,
             internalNotes, planofactionNotes, inspectedByID, signoffDate, signoffFirstName, signoffLastName, partial,
             confirmedFirstName, confirmedLastName, clientSignaturePath, verivezevSignaturePath, serviceScore,
             trackingItemScore, loaded, scoreFormat)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"_s,
              {inspection.id(),
               inspection.serviceLocationID(),
               Value(inspection.type())[u"id"],
               inspection.scheduledDate(),
               inspection.completedDate(),
               inspection.notes(),
               inspection.clientNotes(),
               inspection.hiddenNotes(),
               inspection.planOfAction(),
               Value(inspection.inspectedBy())[u"id"],
               inspection.signoffDate(),
               signoffName[u"firstName"],
               signoffName[u"lastName"],
               inspection.partial(),
               confirmedBy[u"firstName"],
               confirmedBy[u"lastName"],
               inspection.clientSignaturePath(),
               inspection.verivezevSignaturePath(),
               inspection.serviceScore(),
               inspection.trackingItemScore(),
               loaded,
               inspection.scoreFormat()});
}

void savePastInspectionDetails(Batch& batch, const PastInspection& inspection)
{
    // The lines are replaced as a whole, so the delete must come before the inserts. With 5 lines
    // stored and 3 given, 3 remain; with none given, the delete alone takes effect.
    batch.add(u"DELETE FROM pastinspectiondetail WHERE pastInspectionID = ?"_s, {inspection.id()});
    auto& rows = batch.addRepeated(uR"(
        INSERT INTO pastinspectiondetail
            (id, pastInspectionID, serviceName, description, notes, frequencyName, areaTypeName, specialistTypeName,
             trackingItemName, sublocationName, sectionName, customRatingID, customRatingName, customRatingAbbreviation,
             colorHex, percentage, weight, deficient, picturepath, orderID)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"_s);
    // The position in the list, from 0, is stored as orderID, and loading sorts by it.
    for (int position = 0; const auto& line : inspection.details().all()) {
        rows.addRow({line->id(),
                     inspection.id(),
                     line->serviceName(),
                     line->description(),
                     line->notes(),
                     line->frequencyName(),
                     line->areaTypeName(),
                     line->specialistTypeName(),
                     line->trackingItemName(),
                     line->sublocationName(),
                     line->sectionName(),
                     line->customRatingID(),
                     line->customRatingName(),
                     line->customRatingAbbreviation(),
                     line->colorHex(),
                     line->percentage(),
                     line->weight(),
                     line->deficient(),
                     line->picturePath(),
                     position++});
    }
}

void savePastInspectionDynamicInspectionTemplates(Batch& batch, const PastInspection& inspection)
{
    // Both tables are cleared by inspection and not by form, so the questions of a form that is no
    // longer in the list go as well.
    batch.add(u"DELETE FROM pastInspectionDynamicInspectionTemplate WHERE pastInspectionID = ?"_s, {inspection.id()});
    batch.add(u"DELETE FROM pastInspectionDynamicInspectionQuestion WHERE pastInspectionID = ?"_s, {inspection.id()});
    auto& templates = batch.addRepeated(uR"(
        INSERT INTO pastInspectionDynamicInspectionTemplate
            (dynamicInspectionID, pastInspectionID, name, heading, defaultorderid, isinternal)
        VALUES (?, ?, ?, ?, ?, ?))"_s);
    // Both repeated statements are opened before the loop, so all forms share one and all
    // questions the other. The templates reference must stay valid after this second addRepeated.
    auto& questions = batch.addRepeated(uR"(
        INSERT INTO pastInspectionDynamicInspectionQuestion
            (dynamicQuestionID, dynamicInspectionID, pastInspectionID, questionTypeID, prompt, answer, required, orderid)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?))"_s);
    for (const auto& form : inspection.customQuestions().all()) {
        templates.addRow({form->id(), inspection.id(), form->name(), form->headingText(), form->defaultOrderID(),
                          form->isInternal()});
        for (const auto& question : form->questions().all()) {
            // A question row carries the ids of its form and its inspection, because loading
            // filters by both.
            questions.addRow({question->id(), form->id(), inspection.id(), question->type(), question->prompt(),
                              question->answer(), question->required(), question->orderID()});
        }
    }
}

} // namespace

void InspectionDAO::savePastInspection(const Ref<PastInspection>& inspection, bool loaded, Callback<> success,
                                       Callback<> failure) const
{
    // A null inspection is ignored, and neither callback is called.
    if (!inspection)
        return;
    // The files must come first, because the rows store their paths. If one cannot be written,
    // nothing has reached the database yet and failure is passed to callLater. Files already
    // written then have no row and are left to the next purge unless a later save of the same
    // object stores their paths.
    if (!movePicturesToFiles(*inspection))
        return callLater(std::move(failure));

    Batch batch;
    // Loading takes the inspector's name from the person table, so that row goes into the same
    // batch. savePerson adds nothing for a person with an empty id.
    if (inspection->inspectedBy())
        savePerson(batch, *inspection->inspectedBy());
    // An inspection that is already marked as loaded keeps the mark when saved with loaded false.
    // The list checks below use the argument alone, so in that case an empty list does not clear
    // the stored lines.
    saveRow(batch, *inspection, loaded || inspection->loaded());
    if (replacesStored(inspection->details(), loaded))
        savePastInspectionDetails(batch, *inspection);
    if (replacesStored(inspection->customQuestions(), loaded))
        savePastInspectionDynamicInspectionTemplates(batch, *inspection);
    write(std::move(batch), std::move(success), std::move(failure));
}

void InspectionDAO::removeOldPastInspections(const QString& slID, const QString& keepIDsCSV) const
{
    Batch batch;
    // json_each turns the single bound list into rows, so one placeholder serves however many ids
    // there are. "4,,9" keeps 4 and 9; an empty text keeps nothing, and all inspections of the
    // location are deleted.
    batch.add(uR"(DELETE FROM pastinspection
                  WHERE serviceLocationID = ? AND pastInspectionID NOT IN (SELECT value FROM json_each(?)))"_s,
              {slID, keepIDsCSV.split(u',', Qt::SkipEmptyParts)});
    // This has to follow the delete above, since it finds leftovers by their missing main row. It
    // is not limited to slID, so it also clears such rows of other locations. Picture files named
    // by the deleted rows are not touched here.
    for (const auto table : {"pastinspectiondetail"_L1, "pastInspectionDynamicInspectionTemplate"_L1,
                             "pastInspectionDynamicInspectionQuestion"_L1})
        batch.add(
            u"DELETE FROM %1 WHERE pastInspectionID NOT IN (SELECT pastInspectionID FROM pastinspection)"_s.arg(table));
    write(std::move(batch));
}

} // namespace vz
