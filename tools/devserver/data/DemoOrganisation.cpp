/*
 * Fills the world with divisions, clients, people and login accounts from fixed tables.
 * addOrganisation drives it: divisions and clients go in first, because addPerson tests a person's
 * division against the clients' divisions to find the employer, and positionOf fetches the
 * division itself. The employer then settles the mail domain and the client id that is stored with
 * the person. phoneOf and emailOf derive contact items from an owner's id and names, and are open
 * to the other steps through the header.
 */
#include "devserver/data/DemoParts.h"
#include "model/Constants.h"
#include "platform/Digest.h"

#include <QRegularExpression>

namespace vz::dev::demo {

namespace {

using namespace Constants;

// The third value is the division that addOrganisation creates for the client, under the client's
// name and without a parent. Someone in division "302" therefore counts as employed by Alderbrook
// Health.
const QList<Client> clients{
    {meridian.id, meridian.name, "301"},
    {"202", "Alderbrook Health", "302"},
    {"203", "Fairhaven School District", "303"},
    {"204", "Northgate Retail Partners", "304"},
    {"205", "Orchard Line Logistics", "305"},
    {"206", "City of Port Ellery", "306"},
    {"207", "Solace Hotels", "307"},
};

struct PersonRow {
    QString id;
    QString firstName;
    QString lastName;
    QString title;
    QString divisionID;
};

// Row order matters: positionOf uses the id of the first row with a title as the id of the
// position type. The Facilities Directors "23" and "25" share type "23"; a row with the same title
// placed above them would change it.
const QList<PersonRow> people{
    {manager.personID, manager.firstName, manager.lastName, "Operations Manager", headOffice.id},
    {field.personID, field.firstName, field.lastName, "Quality Supervisor", north.id},
    {dispatch.personID, dispatch.firstName, dispatch.lastName, "Dispatcher", headOffice.id},
    {nightSupervisor.personID, nightSupervisor.firstName, nightSupervisor.lastName, "Night Supervisor", north.id},
    {"15", "Grace", "Kimura", "Area Manager", south.id},
    {technician.personID, technician.firstName, technician.lastName, "Maintenance Technician", north.id},
    {"17", "Hannah", "Lindqvist", "Day Porter", south.id},
    {"18", "Tomás", "Ferreira", "Area Manager", lakes.id},
    {client.personID, client.firstName, client.lastName, "Property Manager", "301"},
    {requester.personID, requester.firstName, requester.lastName, "Tenant Coordinator", "301"},
    {"23", "Ingrid", "Sorensen", "Facilities Director", "302"},
    {"24", "Marcus", "Bell", "Infection Control Nurse", "302"},
    {"25", "Theresa", "Okafor", "Facilities Director", "303"},
    {"26", "Wei", "Zhang", "Store Operations Lead", "304"},
    {"27", "Camille", "Fontaine", "Property Manager", "304"},
    {"28", "Victor", "Halloran", "Site Manager", "305"},
    {"29", "Amara", "Singh", "Buildings Superintendent", "306"},
    {"30", "Julian", "Prescott", "Rooms Director", "307"},
    {engineer.personID, engineer.firstName, engineer.lastName, "Building Engineer", propertyOperations.id},
    {frontDesk.personID, frontDesk.firstName, frontDesk.lastName, "Front Desk Lead", tenantServices.id},
};

const QStringList inspectionRoles{ROLE_ID_INSPECTIONS_EDIT, ROLE_ID_ALLOW_ADVANCEDINSPECTIONS};
const QStringList reportRoles{ROLE_ID_ALLOW_AVERAGEINSPECTIONSCORES, ROLE_ID_ALLOW_TIMETRACKING};

const QStringList workOrderRoles{
    ROLE_ID_WORKORDER_VIEW,
    ROLE_ID_WORKORDER_EDIT,
    ROLE_ID_WORKORDER_FILECLOSE,
    ROLE_ID_WORKORDER_CAN_EDIT_CUSTOM_STATUS,
    ROLE_ID_WO_GENERAL_VIEW,
    ROLE_ID_WO_GENERAL_EDIT,
    ROLE_ID_WO_CUSTOM_VIEW,
    ROLE_ID_WO_CUSTOM_EDIT,
    ROLE_ID_WO_COMPLETION_DUEDATE_VIEW,
    ROLE_ID_WO_COMPLETION_DUEDATE_EDIT,
};

const QStringList clientRoles{
    ROLE_CLIENT_MESSAGEMODULE_VIEW, ROLE_CLIENT_WO_INBOX_VIEW,  ROLE_CLIENT_SEND_MESSAGE_TO_SP,
    ROLE_CLIENT_WO_GENERAL_VIEW,    ROLE_CLIENT_WO_CUSTOM_VIEW, ROLE_CLIENT_WO_COMPLETION_DUEDATE_VIEW,
};

struct AccountRow {
    User user;
    QStringList divisionIDs;
    QStringList roles;
    QString description;
};

// Each user here also has a row in people, so the personID that the account stores leads to a
// person.
const QList<AccountRow> accounts{
    {manager, {headOffice.id}, inspectionRoles + workOrderRoles + reportRoles, "inspections, work orders and reports"},
    {field, {north.id, south.id}, inspectionRoles, "inspections only"},
    {dispatch, {headOffice.id}, workOrderRoles, "work orders only"},
    {client, {"301"}, clientRoles, "a client with work orders"},
    {requester, {"301"}, {ROLE_CLIENT_MESSAGEMODULE_VIEW}, "a client who can only send requests"},
};

/// "Tomás" gives "tomas".
QString mailWord(const QString& text)
{
    // Decomposing splits "á" into "a" and a combining accent, so that this pattern drops just the
    // accent. Without that step the whole letter would go and leave "toms". Lowercasing has to
    // come before the removal, as capitals lie outside a-z. The dot stays because addPerson joins
    // first and last name with it.
    static const QRegularExpression unfit(u"[^a-z.]"_s);
    return text.normalized(QString::NormalizationForm_D).toLower().remove(unfit);
}

// Without a parentID the division becomes a root.
void addDivision(World& world, const Named& named, const QString& parentID = {})
{
    const auto division = makeNamed<Division>(named);
    division->setParentDivisionID(parentID);
    world.divisions.insert(named.id, division);
}

Ref<Position> positionOf(const PersonRow& row, const World& world)
{
    // The row has to come from people: the search then finds at least the row itself, and the
    // result is used without a check for the end.
    const auto firstOfTitle = std::ranges::find(people, row.title, &PersonRow::title);
    auto position = make<Position>();
    position->setId(User{.personID = row.id}.positionID());
    position->setPositionType(make<Type>(firstOfTitle->id, row.title));
    position->setDivision(world.divisions.value(row.divisionID));
    return position;
}

void addPerson(World& world, const PersonRow& row)
{
    // The world answers this from its divisions, so they must be in place before the first person
    // is added.
    const auto employer = std::ranges::find_if(
        clients, [&](const Client& each) { return world.isWithin(row.divisionID, {each.divisionID}); });
    // For staff, employer is the end of the list and must not be dereferenced; both conditionals
    // below test isStaff first.
    const bool isStaff = employer == clients.end();

    const auto card = make<PersonBase>(row.id, make<Name>(row.firstName, row.lastName));
    card->setPhones({phoneOf(row.id)});
    card->setEmails(
        {emailOf(row.id, row.firstName + u'.' + row.lastName, isStaff ? world.serviceProviderName : employer->name)});
    world.people.insert(row.id, {card, positionOf(row, world), isStaff ? QString() : employer->id});
}

} // namespace

Ref<Phone> phoneOf(const QString& ownerID)
{
    auto phone = make<Phone>();
    phone->setId(ownerID);
    phone->setPrimary(true);
    // The area code keeps "22" and "122" apart, whose numbers both end in 0122.
    phone->setAreaCode(ownerID.size() <= 2 ? u"971"_s : u"503"_s);
    phone->setNumber(u"555-01"_s + ownerID.right(2));
    return phone;
}

Ref<Email> emailOf(const QString& ownerID, const QString& mailbox, const QString& organisation)
{
    // Takes the first word as the domain, after dropping a prefix that cities would otherwise
    // share: "City of Port Ellery" gives "port", not "city". The copy is needed because remove
    // changes the string in place.
    const QString domain = QString(organisation).remove("City of "_L1).section(u' ', 0, 0);
    auto email = make<Email>();
    email->setId(ownerID);
    email->setPrimary(true);
    email->setEmailAddress(u"%1@%2.example"_s.arg(mailWord(mailbox), mailWord(domain)));
    return email;
}

void addOrganisation(World& world, const QString& password)
{
    addDivision(world, headOffice);
    for (const Named& region : {north, south, lakes})
        addDivision(world, region, headOffice.id);
    for (const Client& row : clients) {
        addDivision(world, {row.divisionID, row.name});
        world.clients.insert(row.id, row);
    }
    // Reads the client's division back from the world, so it has to follow the loop that inserts
    // the clients.
    addDivision(world, propertyOperations, world.clients.value(meridian.id).divisionID);
    addDivision(world, tenantServices, propertyOperations.id);
    for (const PersonRow& row : people)
        addPerson(world, row);
    // The accounts share the one password that was passed in, stored as its MD5 digest in hex.
    for (const auto& [user, divisionIDs, roles, description] : accounts)
        world.accounts.append({user.userName, md5Hex(password), user.personID, divisionIDs, roles, description});
}

} // namespace vz::dev::demo
