#pragma once

#include "platform/Literals.h"

/// The ids and names in the demo data that tests may rely on.
namespace vz::dev::demo {

struct Named {
    QString id;
    QString name;
};

struct User {
    QString userName;
    QString personID;
    QString firstName;
    QString lastName;

    QString positionID() const { return u'4' + personID; }
};

inline const QString password = u"demo"_s;
inline const QString serviceProviderID = u"1"_s;
inline const QString serviceProviderName = u"Brightwell Facility Services"_s;

inline const User manager{"manager", "11", "Morgan", "Reyes"};      ///< Inspections, work orders and reports.
inline const User field{"field", "12", "Priya", "Nair"};            ///< Inspections only, in north and south.
inline const User dispatch{"dispatch", "13", "Dana", "Whitfield"};  ///< Work orders only.
inline const User client{"client", "21", "Elena", "Marsh"};         ///< Of meridian, with work orders.
inline const User requester{"requester", "22", "Owen", "Castillo"}; ///< Of meridian, with the message module only.

// The provider's divisions: the head office and the three below it.
inline const Named headOffice{"1", "Head Office"};
inline const Named north{"2", "North Region"};
inline const Named south{"3", "South Region"};
inline const Named lakes{"4", "Lakes Region"};

inline const Named meridian{"201", "Meridian Property Group"};
inline const Named propertyOperations{"311", "Property Operations"}; ///< Below the division of client and requester.
inline const Named tenantServices{"312", "Tenant Services"};         ///< Below propertyOperations.

// People without an account.
inline const User nightSupervisor{{}, "14", "Luis", "Ortega"}; ///< Of north.
inline const User technician{{}, "16", "Samuel", "Adeyemi"};   ///< Of north.
inline const User engineer{{}, "31", "Nadia", "Rahman"};       ///< Of propertyOperations.
inline const User frontDesk{{}, "32", "Felix", "Brandt"};      ///< Of tenantServices.

inline constexpr int locationCount = 40;
inline constexpr int fieldLocationCount = 37;

/// One job template, quickCheck, and nothing else: the shortest way through an inspection.
inline const Named birchStreet{"103", "Birch Street Kiosk"};
/// A clinic with pass/fail ratings, required ratings, and scores shown as numbers.
inline const Named cedarClinic{"105", "Cedar Hill Family Clinic"};
/// Offices with sublocations and questions, none of it required.
inline const Named elmCourt{"109", "Elm Court Offices"};
/// Has everything: three scales, every type of question, required answers and ratings, sublocations, template types.
inline const Named harborPoint{"114", "Harbor Point Tower"};
/// In the lakes region, which field does not see.
inline const Named lakeside{"120", "Lakeside Conference Hotel"};
/// Questions, but no services.
inline const Named quarryRoad{"128", "Quarry Road Storage Yard"};

// Job templates. The n-th service of template 31 has the jobTemplateServiceID 3100 + n.
inline const Named officeCleaning{"31", "Nightly Office Cleaning"};
inline const Named restroomCare{"32", "Restroom Care"};
inline const Named floorCare{"33", "Floor Care"};
inline const Named quickCheck{"40", "Quick Check"};
inline const Named deepClean{"41", "Quarterly Deep Clean"}; ///< Only through quarterlyAudit.

// Services, by jobTemplateServiceID.
inline const Named cleanCounter{"4001", "Clean service counter"}; ///< Of quickCheck, with countertop and glass.
inline const Named emptyBins{"4002", "Empty waste bins"};         ///< Of quickCheck.
inline const Named sweepFloor{"4003", "Sweep and mop floor"};     ///< Of quickCheck.
inline const Named entranceGlass{"3101", "Clean entrance glass"}; ///< Required at the lobby.
inline const Named disinfectFixtures{"3201", "Clean and disinfect fixtures"}; ///< Required at the ground restrooms.

// Tracking items.
inline const Named countertop{"501", "Countertop"};
inline const Named displayGlass{"502", "Display glass"};

// Rating scales. The n-th rating of scale 2, from best to worst, has the id 200 + n.
inline const Named passFail{"1", "Pass or Fail"};
inline const Named threeLevels{"2", "Three Levels"}; ///< Of officeCleaning and quickCheck.
inline const Named fiveLevels{"3", "Five Levels"};   ///< Of restroomCare.
inline const Named tenPoints{"4", "Ten Points"};     ///< Of floorCare.

// The ratings of threeLevels: "OK" is 100% and the default, "NW" 60%, and "UN" 0%.
inline const Named meetsStandard{"201", "Meets standard"};
inline const Named needsWork{"202", "Needs work"};
inline const Named unacceptable{"203", "Unacceptable"};

// Custom questions. The n-th question of template 51 has the id 5100 + n, and its m-th choice that times 10, plus m.
inline const Named siteReview{"51", "Site Review"}; ///< Every type of question; the first two are required.
inline const Named supplies{"52", "Supplies and Equipment"};
inline const Named safety{"53", "Safety Checklist"};

// Required ratings.
inline const Named firstImpressions{"71", "First Impressions"};
inline const Named auditPoints{"73", "Audit Points"}; ///< Only through quarterlyAudit.

// Sublocations and sections of harborPoint.
inline const Named groundFloor{"611", "Ground Floor"};
inline const Named lobby{"6111", "Lobby"};
inline const Named groundRestrooms{"6113", "Restrooms"};
inline const Named secondFloor{"612", "Level 2"};
inline const Named parkingGarage{"615", "Parking Garage"}; ///< Has no sections.

// The numbers in their printed codes.
inline constexpr int groundFloorHash = 11401;
inline constexpr int lobbyHash = 114011;

// Inspection template types of harborPoint.
inline const Named routineInspection{"81", "Routine Inspection"};
inline const Named quarterlyAudit{"82", "Quarterly Audit"};
inline const Named safetyWalk{"83", "Safety Walk"};

/// Only in the large data set: its one job template has 1,000 services of 5 tracking items each.
inline const Named largestLocation{"10000", "Grand Exchange Campus"};

} // namespace vz::dev::demo
