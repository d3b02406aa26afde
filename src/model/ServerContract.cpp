/*
 * Pairs each class name used on the wire and in snapshots with the record type that stands for it
 * here. The table is the one place where the two sets of names meet, so a C++ class can be renamed
 * without touching its alias, while a changed alias string breaks the match with the server and
 * with stored data. Each row calls a static method of its class, which is why the headers of the
 * model are gathered here. A new record that travels needs its header and a row.
 */
#include "model/ServerContract.h"

#include "model/GenericDZType.h"
#include "model/Type.h"
#include "model/inspection/Inspection.h"
#include "model/locations/ServiceLocation.h"
#include "model/locations/ServiceLocationBase.h"
#include "model/locations/SubLocation.h"
#include "model/locations/SublocationSectionHash.h"
#include "model/people/ContactItems.h"
#include "model/people/CurrentUser.h"
#include "model/people/Name.h"
#include "model/people/PersonBase.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/questions/DynamicQuestion.h"
#include "model/reports/AverageInspectionReport.h"
#include "model/reports/DateTimeValues.h"
#include "model/reports/PastInspection.h"
#include "model/reports/PastInspectionDetail.h"
#include "model/reports/TimeTrackingEntry.h"
#include "model/templates/CustomRating.h"
#include "model/templates/InspectionDetail.h"
#include "model/templates/InspectionTemplateType.h"
#include "model/templates/JobTemplate.h"
#include "model/templates/JobTemplateService.h"
#include "model/templates/SSATemplate.h"
#include "model/templates/ServiceBase.h"
#include "model/workorders/CustomMessageStatusType.h"
#include "model/workorders/FileBase.h"
#include "model/workorders/Message.h"
#include "model/workorders/MessageDetail.h"
#include "model/workorders/MessagePerson.h"
#include "model/workorders/MessageType.h"
#include "model/workorders/PredefinedTextDisplay.h"
#include "model/workorders/Priority.h"
#include "model/workorders/PushNotificationConfiguration.h"
#include "platform/extensions/DropboxFileInfo.h"

namespace vz {

// Gives callers one shared table for the whole program. A record type that has no row here, such
// as LoadMore, which the app builds for its own lists, has no name under which it could be sent or
// stored.
const AliasTable& classAliases()
{
    // Built on the first call and not at start-up, so it doesn't depend on the order in which
    // static objects of other source files are initialized. C++ also guarantees that threads
    // calling at the same time see it built only once. Apart from DropboxFileInfo, whose alias
    // carries a full package name, an alias is "model." followed by the class name, as in
    // "model.Address" for Address. The rows are sorted by alias with capitals before small
    // letters, so SSATemplate precedes Service; an old alias kept for stored snapshots must still
    // follow its replacement, even where that breaks the sorting.
    static const AliasTable aliases{
        {u"com.didovaz.vadezod.presentation.resource.DropboxFileInfo"_s, DropboxFileInfo::staticRecordType()},
        {u"model.Address"_s, Address::staticRecordType()},
        {u"model.AverageInspectionReport"_s, AverageInspectionReport::staticRecordType()},
        {u"model.AverageInspectionScore"_s, AverageInspectionScore::staticRecordType()},
        {u"model.CurrentUser"_s, CurrentUser::staticRecordType()},
        {u"model.CustomMessageStatusType"_s, CustomMessageStatusType::staticRecordType()},
        {u"model.CustomRating"_s, CustomRating::staticRecordType()},
        {u"model.CustomRatingTemplate"_s, CustomRatingTemplate::staticRecordType()},
        {u"model.DateTimeValues"_s, DateTimeValues::staticRecordType()},
        {u"model.Division"_s, Division::staticRecordType()},
        {u"model.DynamicAnswer"_s, DynamicAnswer::staticRecordType()},
        {u"model.DynamicInspectionTemplate"_s, DynamicInspectionTemplate::staticRecordType()},
        {u"model.DynamicPossibleAnswer"_s, DynamicPossibleAnswer::staticRecordType()},
        {u"model.DynamicQuestion"_s, DynamicQuestion::staticRecordType()},
        {u"model.Email"_s, Email::staticRecordType()},
        {u"model.FileBase"_s, FileBase::staticRecordType()},
        {u"model.GenericDZType"_s, GenericDZType::staticRecordType()},
        {u"model.Inspection"_s, Inspection::staticRecordType()},
        {u"model.InspectionDetail"_s, InspectionDetail::staticRecordType()},
        {u"model.InspectionTemplateType"_s, InspectionTemplateType::staticRecordType()},
        {u"model.JobTemplate"_s, JobTemplate::staticRecordType()},
        {u"model.JobTemplateService"_s, JobTemplateService::staticRecordType()},
        {u"model.Message"_s, Message::staticRecordType()},
        {u"model.MessageDetail"_s, MessageDetail::staticRecordType()},
        {u"model.MessagePerson"_s, MessagePerson::staticRecordType()},
        {u"model.MessageType"_s, MessageType::staticRecordType()},
        {u"model.Name"_s, Name::staticRecordType()},
        {u"model.PastInspection"_s, PastInspection::staticRecordType()},
        {u"model.PastInspectionDetail"_s, PastInspectionDetail::staticRecordType()},
        {u"model.PersonBase"_s, PersonBase::staticRecordType()},
        {u"model.Phone"_s, Phone::staticRecordType()},
        {u"model.Position"_s, Position::staticRecordType()},
        {u"model.PredefinedTextDisplay"_s, PredefinedTextDisplay::staticRecordType()},
        {u"model.Priority"_s, Priority::staticRecordType()},
        {u"model.PushNotificationConfiguration"_s, PushNotificationConfiguration::staticRecordType()},
        {u"model.SSADetail"_s, SSADetail::staticRecordType()},
        {u"model.SSATemplate"_s, SSATemplate::staticRecordType()},
        {u"model.Service"_s, Service::staticRecordType()},
        {u"model.ServiceBase"_s, ServiceBase::staticRecordType()},
        {u"model.ServiceLocation"_s, ServiceLocation::staticRecordType()},
        {u"model.ServiceLocationBase"_s, ServiceLocationBase::staticRecordType()},
        {u"model.ServiceLocationListBase"_s, ServiceLocationListBase::staticRecordType()},
        {u"model.SubLocation"_s, SubLocation::staticRecordType()},
        {u"model.SubLocationSection"_s, SubLocationSection::staticRecordType()},
        {u"model.SubLocationTemplate"_s, SubLocationTemplate::staticRecordType()},
        {u"model.SublocationSectionHash"_s, SublocationSectionHash::staticRecordType()},
        {u"model.TimeTrackingEntry"_s, TimeTrackingEntry::staticRecordType()},
        {u"model.TrackingItem"_s, TrackingItem::staticRecordType()},
        {u"model.Type"_s, Type::staticRecordType()},
    };
    // The reference stays valid until the program exits, so callers may hold on to it without
    // copying the table, and being const it can't be extended at run time.
    return aliases;
}

} // namespace vz
