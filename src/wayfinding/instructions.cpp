/*
 * Turns a typed route into instructions grouped by floor. DescribeRoute walks the points in order,
 * finds a wording and icon for each type in a table, fills in the floor and destination names, and
 * files the result under the point's own floor. Points without a wording, and walks that tell
 * nothing new, are left out. It depends on the types that BuildRoute sets.
 */
#include "engine/scene/resources.h"
#include "engine/text/strings.h"
#include "wayfinding/route.h"

namespace guide {
namespace {

using enum PathType;

struct Wording {
  PathType type;
  std::string_view text;
  std::string_view icon;
};

// Enter_Door and Exit_Door have no row here, so such points give no instruction.
constexpr Wording kWordings[] = {
    {Start, "From your location on the <floor>", "navigation_icons/ic_location"},
    {End, "Arrive at <destination> on the <floor>", "navigation_icons/ic_nav_end"},
    {Walk, "Walk straight ahead", "navigation_icons/ic_nav_arrow_straight_up"},
    {Turn_Around, "Turn around", "navigation_icons/ic_nav_turn_around"},
    {Left, "Turn Left", "navigation_icons/ic_nav_turn_left"},
    {Right, "Turn Right", "navigation_icons/ic_nav_turn_right"},
    {Enter_Elevator, "Take the elevator to the <next_floor>",
     "navigation_icons/ic_nav_elevator_black"},
    {Enter_Escalator, "Take the escalator to the <next_floor>",
     "navigation_icons/ic_nav_escalator_black"},
    {Enter_Stairs, "Follow the stairs to the <next_floor>", "navigation_icons/ic_nav_stairs_black"},
    {Exit_Elevator, "From the <floor> elevator", "navigation_icons/ic_nav_elevator_black"},
    {Exit_Escalator, "From the <floor> escalator", "navigation_icons/ic_nav_escalator_black"},
    {Exit_Stairs, "From the <floor> stairs", "navigation_icons/ic_nav_stairs_black"},
};

constexpr float kSamePlace = 0.01f;

bool AddsNothing(const Route& route, size_t i) {
  // Start, Walk, Walk, Left yields one walk, as the second follows another Walk. A Walk at the
  // very place of the previous point is dropped too.
  if (route[i].type != Walk || i == 0) return false;
  return route[i - 1].type == Walk ||
         glm::distance(route[i - 1].position, route[i].position) <= kSamePlace;
}

std::string NameAmong(int floor, const std::array<const char*, 4>& from_basement,
                      const char* outside) {
  // Floor -1 is index 0 and floor 2 is index 3.
  return floor >= -1 && floor <= 2 ? from_basement[floor + 1] : outside;
}

// A ride through several floors enters a link again at each floor it passes.
int FloorWhereTheRideEnds(const Route& route, size_t entry) {
  // Stairs from floor 0 past 1 to 2 are Enter, Enter, Exit. From the first entry, end starts at 1,
  // passes the second entry and stops at 2, so the text names floor 2.
  size_t end = entry + 1;
  while (end + 1 < route.size() && EnteredAt(route[end].type)) ++end;
  return route[std::min(end, route.size() - 1)].floor;
}

}  // namespace

std::string WayfindingInstruction::getFloorString(int floor) {
  return NameAmong(floor, {"Basement", "1st Floor", "2nd Floor", "3rd Floor"}, "Outside");
}

std::string WayfindingInstruction::getInstructionSegmentTitle(int floor) {
  return NameAmong(floor, {"BASEMENT FLOOR", "FIRST FLOOR", "SECOND FLOOR", "THIRD FLOOR"},
                   "OUTSIDE");
}

Instructions DescribeRoute(const Route& route, std::string_view destination,
                           const std::function<std::string(int)>& floor_title) {
  Instructions instructions;
  for (size_t i = 0; i < route.size(); ++i) {
    const WayfindingPoint& point = route[i];
    const auto wording = std::ranges::find(kWordings, point.type, &Wording::type);
    if (wording == std::end(kWordings) || AddsNothing(route, i)) continue;

    std::string text = ReplaceAll(wording->text, "<floor>", floor_title(point.floor));
    text = ReplaceAll(text, "<next_floor>", floor_title(FloorWhereTheRideEnds(route, i)));
    // Filled in last, so a destination whose title holds one of the other marks keeps it as
    // written.
    text = ReplaceAll(text, "<destination>", destination);
    // An entry is listed on the floor being left and its exit on the floor reached. The map sorts
    // by floor number, not by walking order.
    instructions[point.floor].push_back(
        {text, point.type, Resources::Load<Texture>(wording->icon)});
  }
  return instructions;
}

}  // namespace guide
