/*
 * Generates everyday work orders, each a short exchange between a client's contact and staff, from
 * a list of requests and a running number. The number alone settles age, priorities, status, due
 * date and follow-up through remainders, so that the mix looks varied yet comes out the same on
 * each start. addRoutineWorkOrders makes the open ones and ten older ones, which it then files.
 * The sites must already be in the world, because the contact who speaks is looked up there.
 */
#include "devserver/data/Story.h"

namespace vz::dev::demo {

namespace {

using namespace Constants;
using namespace std::chrono_literals;
using Origin = CustomMessageStatusType;

// Added to the running number to form the id: number 0 becomes "100000", number 12 becomes
// "100012".
constexpr int firstID = 100'000;
// Places in the staff inbox that are left for work orders made elsewhere. If their number changes,
// this has to follow, or the inbox no longer adds up to staffInboxSize.
constexpr int namedInStaffInbox = 8;

struct Request {
    // Read by addRoutineWorkOrders alone. addRoutineWorkOrder takes the location as an argument,
    // so another caller can place the same request at a different site.
    QString locationID;
    // A reference, not a copy, so the object it names has to outlive the list. It also means that
    // a Request cannot be assigned to.
    const Named& messageType;
    QString subject;
    QString text;
    // Left out for the work orders that staff have not answered yet.
    QString reply;
};

// clang-format off
const QList<Request> requests{
    {"122", repair, "Restroom faucet will not shut off",
     "The sensor faucet nearest the door runs all the time.", "The water to it is off, and a new sensor is on order."},
    {"101", cleaning, "Gym floor after the book fair",
     "There is tape residue where the tables stood.", "We will scrub it on the next evening without practice."},
    {"107", supplyOrder, "Out of paper towels at checkout",
     "Both dispensers have been empty since noon.", "Two cases come with tonight's crew."},
    {"129", complaint, "Waste bins missed in the east wing",
     "None of the desk bins were emptied last night.",
     "I am sorry. A new crew member skipped that wing; we have walked the route again."},
    {"104", cleaning, "Terminal clean of the procedure room",
     "We need it done before the first patient at seven.", "Booked for 5 am, with a signed checklist."},
    {"111", repair, "Door closer broken at Gate B",
     "The door slams whenever the wind picks up.", "It is held open safely until the new closer is fitted."},
    {"133", cleaning, "Move-out clean for Suite 410",
     "The tenant leaves on the last of the month, and viewings start right after.",
     "We have a crew of three set aside for it."},
    {"108", cleaning, "Hydraulic oil at dock door 4",
     "A forklift lost about a gallon. Absorbent is down.",
     "We will degrease it once the door can be closed for an hour."},
    {"131", complaint, "Vacuuming too early on Floor 3",
     "Two guests were woken before eight.", "The corridors now start at ten."},
    {"116", repair, "Stairwell light flickers",
     "It is the fixture on the top landing.", "The driver is failing; we will replace the fixture."},
    {"106", cleaning, "Dust on the high shelves",
     "The reading room's top shelves are visibly gray.", "High dusting has been moved up to this week."},
    {"137", supplyOrder, "Switch to fragrance-free soap",
     "Several tenants have asked for it.", "It fits the present dispensers and costs the same."},
    {"113", repair, "Locker room drain backs up",
     "The showers stand in water after each class.", "We cleared it for now and recommend a camera inspection."},
    {"140", cleaning, "Windows streaked after the storm",
     "The street side looks worst.", "The window crew can come as soon as the wind drops."},
    {"120", cleaning, "Ballroom turnaround between two events",
     "We have three hours between the lunch and the gala.", "Six people will be waiting at the service door."},
    {"102", complaint, "Side door found unlocked",
     "Security found it open at 2 am, after your crew had left.",
     "We take this seriously. The lead now signs a lock-up sheet."},
    {"121", cleaning, "Gum on the food court floor",
     "It has built up around the pillars.", "We will steam it off over the next two nights."},
    {"126", supplyOrder, "More disinfectant wipes for flu season",
     "We are using twice the usual amount.", "The standing order is doubled until further notice."},
    {"112", repair, "Loose handrail at the rear steps",
     "The lower bracket has pulled out of the wall.", "It will be reset with longer anchors."},
    {"127", cleaning, "Council chamber before the public hearing",
     "Please do the seats and the lectern as well.", "It will be ready the evening before."},
    {"125", complaint, "Wet floor left without a sign",
     "This was in the corridor to the site office.", "The crew has been reminded, and the cart has two new signs."},
    {"103", cleaning, "Sticky counter in the mornings",
     "The syrup station seems to get missed.", "It is now a line of its own on the nightly list."},
    {"110", supplyOrder, "Entrance mats for the rainy season",
     "Mud is being tracked as far as the library.", "Four long mats are on their way."},
    {"118", repair, "Hand dryer dead in the lobby restroom",
     "It stopped over the weekend.", "We have put out towels and ordered a motor."},
    {"115", cleaning, "Waiting room chairs need shampooing",
     "About a dozen have visible stains.", "We will do half of them each night, so that you always have seats."},
    {"134", complaint, "Odor near the service elevator",
     "Shoppers notice it in the afternoon.", "It is a dry floor drain. We will flush it weekly."},
    {"124", cleaning, "Kitchen deep clean before the health inspection",
     "The hood and the floor under the range matter most.", "We will bring the steam cleaner."},
    {"136", repair, "Break room sink drains slowly",
     "It takes minutes to empty.", "The trap will be cleaned on the next visit."},
    {"109", cleaning, "Carpet stain outside the meeting room",
     "It looks like printer toner.", "Please do not wet it. We will lift it dry."},
    {"132", supplyOrder, "Larger liners for the therapy gym",
     "The present ones slip into the bins.", "The next delivery has the larger size."},
    {"139", cleaning, "Pool deck is slippery",
     "Algae is growing along the shaded side.", "We will pressure-wash it before the pool opens."},
    {"122", cleaning, "Terrace furniture before the tenant reception",
     "The tables are dusty with pollen.", "We will wash them on the morning of the event."},
    {"135", repair, "Drinking fountain sprays the wall",
     "It is the one outside the cafeteria.", "The bubbler will be replaced."},
    {"117", cleaning, "Fitting room mirrors are smudged",
     "Customers have remarked on it twice.", "The day porter now does them at noon too."},
    {"133", complaint, "Recycling mixed with the waste",
     "A tenant saw both go into one cart.", "That cart has two compartments. We will label them clearly."},
    {"119", supplyOrder, "Hand sanitizer for the front desk",
     "The stand has run dry.", "Refills are in the supply closet from tonight."},
    {"138", cleaning, "Scuff marks on the dance studio floor",
     "They are from last weekend's chairs.", "We will buff them out after the last class."},
    {"129", repair, "Blind stuck in the corner office",
     "It hangs at an angle and will not go up.", "It needs a new cord, which we will bring."},
    {"123", cleaning, "Potting soil across aisle 12",
     "A pallet split overnight.", "We will machine-scrub the aisle before you open."},
    {"130", complaint, "Whiteboards wiped by mistake",
     "A teacher lost the week's lesson plan.", "Our apologies. Boards now stay as they are unless marked."},
    {"102", cleaning, "Fingerprints on the atrium railing",
     "The glass shows every mark in the afternoon sun.", "It has been added to the midday round."},
    {"128", cleaning, "Litter along the yard fence",
     "The wind has piled it up at the north corner.", "We will clear it on the next visit."},
    {"116", supplyOrder, "Ice melt for the entrance",
     "Frost is forecast for next week.", "Four bags and a spreader are on their way."},
    {"105", repair, "Soap dispenser came off the wall",
     "It is in the laboratory, next to the sink.", "We will remount it with proper anchors."},
    {"137", cleaning, "Refrigerator clean-out",
     "The tenants have been told to label what they want to keep.", "We will do it at the end of the week."},
    {"111", complaint, "Restrooms untidy after the last sailing",
     "Passengers wrote to the city about it.", "We are adding a check at 9 pm."},
    {"140", repair, "Ceiling tile stained in reception",
     "It is dry, but the first thing that visitors see.", "We have a matching tile in stock."},
    {"131", cleaning, "Chandelier in the restaurant",
     "It was last done a year ago.", "We will need the lift, so it has to be a night job."},
    {"112", cleaning, "Cobwebs around the entrance lights",
     "They show badly after dark.", "The crew will bring the long pole."},
    {"108", supplyOrder, "Restock the spill kits",
     "Two of the three were used last month.", "All three will be refilled and sealed."},
    {"113", cleaning, "Bleachers after the tournament",
     "Expect a lot of popcorn.", "An extra shift is booked."},
    {"122", complaint, "Supply cart left in the corridor",
     "It stood outside the boardroom all morning.", "It has a marked place in the closet now."},
    {"106", repair, "Wobbly table in the children's corner",
     "One leg has worked loose.", "We have taken it out and will glue it."},
    {"104", supplyOrder, "Shoe covers for the imaging suite",
     "We are down to the last box.", "Ten boxes are on order."},
    {"133", cleaning, "Elevator tracks full of grit",
     "The doors of car 2 have started to scrape.", "We will vacuum all four cars tonight."},
    {"121", repair, "Baby-changing table will not fold up",
     "It is in the family restroom by the cinema.", "The hinge will be replaced."},
    {"101", cleaning, "Paint spill in the art room",
     "It is washable paint, but a lot of it.", "We will be there right after school."},
    {"129", supplyOrder, "Compost bins for the kitchens",
     "We would like to try them on one floor.", "We can supply the bins and the liners."},
    {"139", complaint, "Fitness room towels not collected",
     "The hamper overflowed on Sunday.", "The weekend round now includes it."},
    {"127", cleaning, "Brass on the front doors",
     "It has tarnished since the summer.", "It will be polished and waxed."},
    {"136", cleaning, "Tire marks in the storage hall",
     "The auditors walk through next month.", "We will scrub one bay at a time."},
    {"118", supplyOrder, "Umbrella bags for the lobby",
     "The floor gets wet whenever it rains.", "A stand and a thousand bags are ordered."},
};
// clang-format on

template <typename T>
T cycled(std::initializer_list<T> items, int index)
{
    // Picks by remainder: index 4 in a list of three gives the second item. The list must not be
    // empty, and the index must not be negative, as the cast would turn it into a huge number. The
    // item is returned by value because the list's storage does not outlast the call's expression.
    return items.begin()[size_t(index) % items.size()];
}

QString contactAt(const World& world, const QString& locationID)
{
    // The contact ids are one text separated by commas, and the first is taken; with no contacts
    // the result is empty. The site must exist, since its location is used without a check.
    return world.sites.value(locationID).location->contactIDs().section(u',', 0, 0);
}

} // namespace

void addRoutineWorkOrder(World& world, int number, const QString& locationID)
{
    // Numbers beyond the end of the list start over at the first request, so texts repeat while
    // the ids stay unique.
    const Request& request = requests[number % requests.size()];
    // Each number is 7 hours and 17 minutes older than the one before: 0 is 61 hours old, 1 is 68
    // hours and 17 minutes. The base of 61 hours exceeds the longest delay of a reply, 36 hours
    // and 35 minutes, so no reply can land in the future.
    const Story::Span age = 61h + number * 437min;
    Story story(world, {QString::number(firstID + number), request.subject}, locationID, Origin::ORIGIN_TYPE_CLIENT,
                request.messageType);
    // The opening message comes from the client's side, and its priority cycles through three
    // values. The reply sets a priority from a cycle of five, so the pairs keep changing.
    story.says(contactAt(world, locationID), age, request.text)
        .priority(cycled({soon, whenConvenient, urgent}, number));
    // Numbers 1, 8, 15 and so on stay unanswered: new for staff, open for the client. The return
    // also skips due date and follow-up, so 15 gets neither, although it is a multiple of 3 and 5.
    if (number % 7 == 1) {
        story.dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_NEW, CLIENT_MESSAGE_STATUS_TYPE_ID_OPEN);
        return;
    }

    // Even numbers are answered by dispatch, odd ones by the manager. The reply follows the
    // request after 35 minutes plus 9 hours for each step of the remainder by 5: number 0 waits 35
    // minutes, number 3 waits 27 hours and 35 minutes. A smaller age means a later message, hence
    // the subtraction.
    story.says(cycled({dispatch, manager}, number).personID, age - 35min - number % 5 * 9h, request.reply)
        .priority(cycled({normal, high, normal, low, normal}, number))
        .status(cycled({scheduled, inProgress, scheduled, workDone}, number));
    // Every third number gets a due date unless it went unanswered. Where the remainder by 9 is 3,
    // as for 3, 12 and 21, it passed 30 hours ago; otherwise it lies 2 to 12 days ahead, such as 8
    // days for number 6.
    if (number % 3 == 0)
        story.dueIn(number % 9 == 3 ? -30h : 24h * (2 + number % 11));
    // The client asks again, which marks the dialog as updated for staff. The question has to be
    // younger than the reply, and the smaller base and step see to that: for number 2 the reply is
    // 56 hours and 59 minutes old, the question 6 hours and 14 minutes.
    if (number % 5 == 2) {
        story.says(contactAt(world, locationID), 3h + number * 97min, u"Is there any news on this?"_s)
            .dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_UPDATED, CLIENT_MESSAGE_STATUS_TYPE_ID_OPEN);
    } else if (number % 5 == 0) {
        // The mirror image: staff spoke last, so the update shows on the client's side. Remainders
        // 1, 3 and 4 set no dialog status here.
        story.dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_OPEN, CLIENT_MESSAGE_STATUS_TYPE_ID_UPDATED);
    }
}

void addRoutineWorkOrders(World& world)
{
    constexpr int openCount = staffInboxSize - namedInStaffInbox;
    // These come on top of openCount and take the highest numbers, which makes them the oldest.
    constexpr int filedCount = 10;
    // Counts down so that the oldest work order is added first and number 0, the newest, last.
    for (int number = openCount + filedCount - 1; number >= 0; --number) {
        addRoutineWorkOrder(world, number, requests[number % requests.size()].locationID);
        if (number < openCount)
            continue;
        // The id has to be formed exactly as in addRoutineWorkOrder to find the work order that
        // was just made.
        const WorkOrder& filed = world.workOrders[QString::number(firstID + number)];
        // Numbers divisible by 3 may have been given a due date, even one in the past; a filed
        // work order should not keep it.
        filed.message->setDueDate({});
        // Staff and client each have a status of their own, so filing takes two calls. They
        // replace what the exchange had set, and therefore come after it.
        filed.setStatus(false, SP_MESSAGE_STATUS_TYPE_ID_FILED);
        filed.setStatus(true, CLIENT_MESSAGE_STATUS_TYPE_ID_FILED);
    }
}

} // namespace vz::dev::demo
