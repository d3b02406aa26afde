#pragma once

#include "devserver/data/Demo.h"

/// The ids and names in the demo's work orders that tests may rely on.
namespace vz::dev::demo {

inline constexpr int staffInboxSize = 60; ///< For manager and dispatch.

// Work orders by id and subject, from the newest to the oldest. All are meridian's unless another client is named.

/// First in both inboxes, and new. By client, at harborPoint's lobby: one entry, no priority, no due date.
inline const Named coffeeSpill{"7001", "Coffee spill on the lobby carpet"};
/// By requester and not yet sent to the provider, so the staff do not see it.
inline const Named unsentRequest{"7002", "Extra recycling bins for Suite 240"};
/// Internal, with an attachment and the answers of laborEstimate.
inline const Named brokenScrubber{"7003", "Auto-scrubber loses suction"};
/// From an inspection of harborPoint: four deficiencies in two areas.
inline const Named inspectionFindings{"7004", "Inspection found 4 deficiencies"};
/// At harborPoint, updated and overdue. It has everything: three places, both priorities, the answers of siteAccess,
/// repairDetails and laborEstimate, and a long thread with notes, files, predefined lines and an e-mail.
inline const Named ceilingLeak{"7005", "Water leak above the Level 2 break room"};
/// Of another client, at cedarClinic, and so not seen by client.
inline const Named sharpsContainer{"7006", "Sharps container full in Exam Room 2"};
/// From an anonymous survey, at elmCourt.
inline const Named surveyComment{"7007", "Survey comment: second-floor kitchen"};
/// From a job schedule, at elmCourt; due in a few days.
inline const Named carpetSchedule{"7008", "Quarterly carpet extraction is due"};
/// Filed by the client only, so it is still in the staff's inbox.
inline const Named filedByClient{"7009", "Entrance mats curling at the edges"};
/// Filed by both sides.
inline const Named filedGraffiti{"7010", "Graffiti in the parking garage stairwell"};

inline constexpr int ceilingLeakEntryCount = 14;
inline constexpr int ceilingLeakNoteCount = 4;                              ///< How many of them a client does not get.
inline const QString leakReport = u"Moisture readings, Level 2 (#1).pdf"_s; ///< A file of ceilingLeak.
inline const QString leakQuote = u"Roofer's quote.pdf"_s;                   ///< An internal one in the same entry.

// The provider's priorities, and the client's.
inline const Named emergency{"1", "Emergency"};
inline const Named high{"2", "High"};
inline const Named normal{"3", "Normal"};
inline const Named low{"4", "Low"};
inline const Named urgent{"11", "Urgent"};
inline const Named soon{"12", "This week"};
inline const Named whenConvenient{"13", "When convenient"};

// Custom statuses. Work orders from an anonymous survey have none.
inline const Named received{"1", "Received"};
inline const Named scheduled{"2", "Scheduled"};
inline const Named inProgress{"3", "In progress"};
inline const Named waitingForParts{"4", "Waiting for parts"}; ///< Not visible to clients.
inline const Named workDone{"5", "Work done"};                ///< Counts as completed: files if the user says so.
inline const Named closed{"6", "Closed"};                     ///< Also completes the details: always files.

// Message types. birchStreet has none, elmCourt only cleaning, and every other location all of them.
//
// At meridian's locations in the north, the permission groups are
//              "all"               "select"                                                      "none"
//   client's   client              engineer (repair)                                             requester, frontDesk
//   staff      manager, dispatch   nightSupervisor (cleaning, complaint), technician (repair)    field
// Choosing frontDesk forces engineer, who in turn forces client.
inline const Named cleaning{"1", "Cleaning request"};
inline const Named repair{"2", "Repair"};
inline const Named supplyOrder{"3", "Supplies"};
inline const Named complaint{"4", "Complaint"};
inline const Named equipment{"5", "Equipment"}; ///< Internal.

// Custom questions of posts, numbered like those of inspections.
inline const Named siteAccess{"55", "Site Access"};       ///< New at harborPoint; the first question is required.
inline const Named repairDetails{"56", "Repair Details"}; ///< New with repair; the first question is required.
inline const Named laborEstimate{"57",
                                 "Labor Estimate"};     ///< Internal: new or a note, at harborPoint or with equipment.
inline const Named visitReport{"58", "Visit Report"};   ///< The staff's reply to a repair.
inline const Named satisfaction{"59", "Your Feedback"}; ///< A client's reply at harborPoint.

} // namespace vz::dev::demo
