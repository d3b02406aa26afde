#pragma once

#include "model/locations/ServiceLocation.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/workorders/Message.h"
#include "platform/Callback.h"
#include "ui/navigation/Route.h"

/// The screens that the shell or another feature opens, and their view data. A screen that only its own feature opens
/// has its route in that feature.
namespace vz::routes {

inline constexpr Route<> logIn{"LogInScreen"};
inline constexpr Route<> dashboard{"DashboardScreen"};

// Service locations.

/// What the locations open on.
struct LocationsStart {
    Ref<ServiceLocation> location = {};
    bool viewSavedInspections = false;
};

/// The tablet's split view, and its two panes, which are screens of their own on a phone.
inline constexpr Route<LocationsStart> serviceLocations{"ServiceLocationScreen"};
inline constexpr Route<LocationsStart> serviceLocationList{"ServiceLocationListScreen"};
inline constexpr Route<Ref<ServiceLocation>> serviceLocationDetail{"ServiceLocationDetailScreen"};

// The current inspection of AppData.

inline constexpr Route<> startInspectionFilter{"StartInspectionFilterScreen"};

/// Where an inspection begins, as positions in its lists of sublocations, sections and areas. 0 is no choice.
struct StartPlace {
    int sublocationIndex = 0;
    int sectionIndex = 0;
    int areaIndex = 0;

    bool operator==(const StartPlace&) const = default;
};

inline constexpr Route<StartPlace> inspection{"InspectionScreen"};
/// The first view of the inspection's Services tab.
inline constexpr Route<StartPlace> services{"ServicesScreen"};
inline constexpr Route<> inspectionUpload{"InspectionUploadScreen"};

// Work orders.

/// The tablet's split view, and its two panes. Each takes the id of a work order; the first two may go without.
inline constexpr Route<QString> workOrders{"WorkOrderScreen"};
inline constexpr Route<QString> inbox{"InboxScreen"};
inline constexpr Route<QString> messageDetails{"MessageDetailsScreen"};

enum class ReplyKind { Reply, InternalNote };

struct WorkOrderReply {
    Ref<Message> message;
    ReplyKind kind = ReplyKind::Reply;
    /// Called once the server has taken the post, which the thread does not show yet.
    Callback<> onPosted = {};
};

struct WorkOrderForward {
    Ref<Message> message;
    /// As for a reply.
    Callback<> onPosted = {};
};

inline constexpr Route<> workOrderNew{"WorkOrderNewScreen"};
inline constexpr Route<WorkOrderReply> workOrderReply{"WorkOrderReplyScreen"};
inline constexpr Route<WorkOrderForward> workOrderForward{"WorkOrderForwardScreen"};

struct WorkOrderQuestions {
    QString messageID;
    RefList<DynamicInspectionTemplate> templates;
};

/// The page's CUSTOM tab. While the editable view's property `dirty` is true, the page does not replace it with the
/// same work order's answers, and leaves going back to its goBack().
inline constexpr Route<WorkOrderQuestions> workOrderCustomQuestions{"WorkOrderCustomQuestionsScreen"};
inline constexpr Route<RefList<DynamicInspectionTemplate>> workOrderViewOnlyCustomQuestions{
    "WorkOrderViewOnlyCustomQuestionScreen"};

// Reports.

/// The report menu of the current service location.
inline constexpr Route<> reports{"ReportScreen"};

/// Whether the report is about the current inspection's current service or its current tracking item.
enum class AsYouGoSubject { Service, TrackingItem };

inline constexpr Route<AsYouGoSubject> asYouGoReport{"AsYouGoReportScreen"};

} // namespace vz::routes
