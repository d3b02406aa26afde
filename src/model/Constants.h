#pragma once

#include "platform/Literals.h"

#include <QStringList>

/// The values that the layers, the stored data and the server must agree on.
namespace vz::Constants {

/// The server's base URL, which ends with "/".
QString HTTP_serverName();

inline constexpr auto DOWNLOAD_PATH = "app/download/"_L1;
inline constexpr auto DB_FILE_PATH = "database.db"_L1;
inline constexpr auto IMAGES = "images/"_L1;
inline constexpr auto APP_STORAGE = "app-storage:/"_L1;

// Keys of the key/value state. CURRENT_MESSAGE is followed by the person's id.
inline constexpr auto USERNAME = "username"_L1;
inline constexpr auto PASSWORD = "password"_L1;
inline constexpr auto NOTIFICATIONS = "notifications"_L1;
inline constexpr auto DISCONNECT_SERVICE_TIS = "disconnectserviceandtrackingitems"_L1;
inline constexpr auto SHOW_WOSTATUS_INBOX = "showwostatusininbox"_L1;
inline constexpr auto CURRENT_MESSAGE = "currentMessageID"_L1;
inline constexpr auto LAST_UPDATED = "lastupdated"_L1;
inline constexpr auto UNTOLD_RELISTING = "untoldrelisting"_L1;
inline constexpr auto NEEDS_SL_UPDATE = "needsslupdate"_L1;

// The entries of pickers, in the language of their first use. An entry's position is the value that is stored.
const QStringList& ratedUnratedArray();
const QStringList& partialPolicies();
const QStringList& partialPoliciesForServices();
const QStringList& inspectionTypes();

// What an upload does about unrated items.
inline constexpr int NA_RATING = 1;
inline constexpr int DEFAULT_RATING = 2;
inline constexpr int PARTIAL_INSPECTION = 3;

/// The most characters that a note of an inspection or of an entry takes, as a one-line field does. A paste beyond it
/// would hold the window for seconds while the editor lays all of it out.
inline constexpr int LONGEST_NOTE = 32767;

inline constexpr auto INSPECTION_TYPE_EXTERNAL = "1"_L1;
inline constexpr auto INSPECTION_TYPE_INTERNAL = "3"_L1;
inline constexpr auto INSPECTION_SCORE_PERCENTAGE = "1"_L1;
inline constexpr auto INSPECTION_SCORE_NUMBER = "2"_L1;

inline constexpr auto TIME_TRACKING_ENTRY_TYPE_ID_UNSPECIFIED = "1"_L1;
inline constexpr auto TIME_TRACKING_ENTRY_TYPE_ID_IN = "2"_L1;
inline constexpr auto TIME_TRACKING_ENTRY_TYPE_ID_OUT = "3"_L1;

inline constexpr auto ROLE_ID_WORKORDER_VIEW = "3"_L1;
inline constexpr auto ROLE_ID_WORKORDER_EDIT = "4"_L1;
inline constexpr auto ROLE_CLIENT_SEND_MESSAGE_TO_SP = "23"_L1;
inline constexpr auto ROLE_CLIENT_MESSAGEMODULE_VIEW = "29"_L1;
inline constexpr auto ROLE_CLIENT_SERVICELOCATION_ATTACHEDFILES_VIEW = "49"_L1;
inline constexpr auto ROLE_CLIENT_SERVICELOCATION_ATTACHEDFILES_EDIT = "50"_L1;
inline constexpr auto ROLE_ID_INSPECTIONS_EDIT = "55"_L1;
inline constexpr auto ROLE_ID_WO_COMPLETION_VIEW = "63"_L1;
inline constexpr auto ROLE_ID_WO_COMPLETION_EDIT = "64"_L1;
inline constexpr auto ROLE_ID_WO_CUSTOM_VIEW = "65"_L1;
inline constexpr auto ROLE_ID_WO_CUSTOM_EDIT = "66"_L1;
inline constexpr auto ROLE_CLIENT_WO_TRACKING_VIEW = "67"_L1;
inline constexpr auto ROLE_CLIENT_WO_TRACKING_FILING_VIEW = "68"_L1;
inline constexpr auto ROLE_CLIENT_WO_TRACKING_TRACKING_VIEW = "69"_L1;
inline constexpr auto ROLE_CLIENT_WO_TRACKING_INSPECTION_VIEW = "70"_L1;
inline constexpr auto ROLE_CLIENT_WO_CUSTOM_VIEW = "72"_L1;
inline constexpr auto ROLE_CLIENT_WOINSPECTIONS_SERVICEDETAIL_SCORE = "74"_L1;
inline constexpr auto ROLE_CLIENT_WOINSPECTIONS_TRACKINGITEMDETAIL_SCORE = "75"_L1;
inline constexpr auto ROLE_CLIENT_WOINSPECTIONDETAILS_VIEWALL = "78"_L1;
inline constexpr auto ROLE_ID_WO_GENERAL_VIEW = "80"_L1;
inline constexpr auto ROLE_ID_WO_GENERAL_EDIT = "81"_L1;
inline constexpr auto ROLE_CLIENT_WO_GENERAL_VIEW = "82"_L1;
inline constexpr auto ROLE_ID_WORKORDER_FILECLOSE = "91"_L1;
inline constexpr auto ROLE_CLIENT_WO_INBOX_VIEW = "113"_L1;
inline constexpr auto ROLE_ID_WORKORDER_CAN_EDIT_CUSTOM_STATUS = "115"_L1;
inline constexpr auto ROLE_ID_ALLOW_ADVANCEDINSPECTIONS = "121"_L1;
inline constexpr auto ROLE_ID_WO_COMPLETION_DUEDATE_EDIT = "122"_L1;
inline constexpr auto ROLE_CLIENT_WO_COMPLETION_VIEW = "127"_L1;
inline constexpr auto ROLE_CLIENT_WO_COMPLETION_EDIT = "128"_L1;
inline constexpr auto ROLE_CLIENT_WO_COMPLETION_DUEDATE_VIEW = "129"_L1;
inline constexpr auto ROLE_CLIENT_WO_COMPLETION_DUEDATE_EDIT = "130"_L1;
inline constexpr auto ROLE_CLIENT_WO_COMPLETION_DUEDATE_DUEDATEHISTORY_VIEW = "131"_L1;
inline constexpr auto ROLE_ID_WO_COMPLETION_DUEDATE_VIEW = "133"_L1;
inline constexpr auto ROLE_ID_ALLOW_AVERAGEINSPECTIONSCORES = "305"_L1;
inline constexpr auto ROLE_ID_ALLOW_TIMETRACKING = "324"_L1;

// Work-order events that can raise a push notification.
inline constexpr auto EVENT_ID_EXTERNAL_NEW_MESSAGE = "2"_L1;
inline constexpr auto EVENT_ID_EXTERNAL_REPLY_MESSAGE = "3"_L1;
inline constexpr auto EVENT_ID_EXTERNAL_REOPEN_MESSAGE = "5"_L1;
inline constexpr auto EVENT_ID_INTERNAL_NEW_MESSAGE = "6"_L1;
inline constexpr auto EVENT_ID_INTERNAL_REPLY_MESSAGE = "7"_L1;
inline constexpr auto EVENT_ID_INTERNAL_REOPEN_MESSAGE = "9"_L1;
inline constexpr auto EVENT_ID_INTERNAL_FORWARD_MESSAGE = "12"_L1;
inline constexpr auto EVENT_ID_EXTERNAL_FORWARD_MESSAGE = "41"_L1;

inline constexpr auto MESSAGE_DETAIL_AUTHOR_TYPE_PERSON = "1"_L1;
inline constexpr auto MESSAGE_DETAIL_AUTHOR_TYPE_JOB_SCHEDULE = "2"_L1;
inline constexpr auto MESSAGE_DETAIL_AUTHOR_TYPE_ANONYMOUS_SURVEY = "3"_L1;

// Compared with the name of a work order's source.
inline constexpr auto WO_TYPE_SP = "1"_L1;
inline constexpr auto WO_TYPE_CLIENT = "2"_L1;
inline constexpr auto WO_TYPE_INSPECTION = "3"_L1;

// Keys of the maps of potential recipients.
inline constexpr auto MESSAGE_TYPE_PERMISSION_TYPE_ALL = "all"_L1;
inline constexpr auto MESSAGE_TYPE_PERMISSION_TYPE_SELECT = "select"_L1;
inline constexpr auto MESSAGE_TYPE_PERMISSION_TYPE_NONE = "none"_L1;

inline constexpr auto CLIENT_MESSAGE_STATUS_TYPE_ID_NEW = "1"_L1;
inline constexpr auto CLIENT_MESSAGE_STATUS_TYPE_ID_OPEN = "2"_L1;
inline constexpr auto CLIENT_MESSAGE_STATUS_TYPE_ID_UPDATED = "3"_L1;
inline constexpr auto CLIENT_MESSAGE_STATUS_TYPE_ID_FILED = "4"_L1;

inline constexpr auto SP_MESSAGE_STATUS_TYPE_ID_NEW = "1"_L1;
inline constexpr auto SP_MESSAGE_STATUS_TYPE_ID_OPEN = "2"_L1;
inline constexpr auto SP_MESSAGE_STATUS_TYPE_ID_UPDATED = "3"_L1;
inline constexpr auto SP_MESSAGE_STATUS_TYPE_ID_FILED = "4"_L1;
inline constexpr auto SP_MESSAGE_STATUS_TYPE_ID_FILED_BY_CLIENT = "5"_L1;

// The kinds of custom questions that go with a post.
inline constexpr auto DYNAMIC_INSPECTION_TYPE_WORK_ORDER_NEW = "5"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_WORK_ORDER_REPLY = "6"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_MESSAGE_TYPE_NEW = "14"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_MESSAGE_TYPE_REPLY = "15"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_INTERNAL_WORK_ORDER_NEW = "17"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_INTERNAL_WORK_ORDER_REPLY = "18"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_CLIENT_WORK_ORDER_NEW = "19"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_CLIENT_WORK_ORDER_REPLY = "20"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_NEW = "21"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_REPLY = "22"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_CLIENT_MESSAGE_TYPE_NEW = "23"_L1;
inline constexpr auto DYNAMIC_INSPECTION_TYPE_CLIENT_MESSAGE_TYPE_REPLY = "24"_L1;

inline constexpr int SQLITE_MAX_ALLOWED_PARAMETERS = 999;
inline constexpr int SQLITE_MAX_ALLOWED_TERMS_FOR_COMPOUND_SELECT = 500;
inline constexpr int NUMBER_OF_BYTES_PER_MB = 1024 * 1024;
inline constexpr int MAX_ATTACHMENT_UPLOAD_SIZE = 100 * NUMBER_OF_BYTES_PER_MB; ///< Of all files in one post.
inline constexpr int TIME_TRACKING_ENTRY_AMOUNT_LIMIT = 1000;

} // namespace vz::Constants
