/*
 * Turns the bare corners of a path into route points with a floor, type and turn, and holds the
 * angle and length helpers for them. BuildRoute sets floors, directions and floor changes corner
 * by corner; MarkTurns then compares neighbouring legs, which it can do only once the directions
 * are set. Angles are in degrees, positive to the right.
 */
#include "wayfinding/route.h"

namespace guide {
namespace {

using enum PathType;

// In the order of FloorTraversal.
constexpr PathType kEntries[] = {Enter_Escalator, Enter_Stairs, Enter_Elevator};
constexpr PathType kExits[] = {Exit_Escalator, Exit_Stairs, Exit_Elevator};

constexpr float kSameCorner = 1;
// A bend of 80 is a left or right, one of 120 a turn around, and one of 75 or less is walked
// straight through.
constexpr float kTurn = 75;
constexpr float kAboutTurn = 100;
constexpr float kFacingAside = 50;
constexpr float kFacingAway = 150;

template <class Table, class Value>
std::optional<FloorTraversal> TraversalIn(const Table& table, const Value& value) {
  const auto found = std::ranges::find(table, value);
  if (found == std::end(table)) return std::nullopt;
  return static_cast<FloorTraversal>(found - std::begin(table));
}

void MarkTurns(Route& route) {
  for (size_t i = 1; i < route.size(); ++i) {
    WayfindingPoint &previous = route[i - 1], &point = route[i];
    // Both directions point backwards along their legs, which leaves the angle between them and
    // its sign unchanged.
    point.angle = SignedAngleBetween(previous.direction, point.direction, kUp);
    // Corners this close count as one. A right of 80 followed at once by a left of 80 adds up to
    // 0, so both points become plain walks.
    if (glm::distance(previous.position, point.position) < kSameCorner) {
      point.angle += previous.angle;
      if (previous.type == Left || previous.type == Right || previous.type == Turn_Around)
        previous.type = Walk;
    }
    if (point.type != Walk) continue;
    if (std::abs(point.angle) > kAboutTurn) {
      point.type = Turn_Around;
    } else if (std::abs(point.angle) > kTurn) {
      point.type = AngleDir(previous.direction, point.direction, kUp);
    }
  }
}

template <class Points>
float LengthThrough(const Points& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i)
    length += glm::distance(points[i - 1].position, points[i].position);
  return length;
}

}  // namespace

std::string_view NameOf(PathType type) {
  static constexpr std::string_view kNames[] = {
      "Start",        "End",        "Walk",           "Turn_Around",
      "Left",         "Right",      "Enter_Elevator", "Enter_Escalator",
      "Enter_Stairs", "Enter_Door", "Exit_Elevator",  "Exit_Escalator",
      "Exit_Stairs",  "Exit_Door"};
  return kNames[static_cast<int>(type)];
}

std::optional<FloorTraversal> EnteredAt(PathType type) { return TraversalIn(kEntries, type); }
std::optional<FloorTraversal> LeftAt(PathType type) { return TraversalIn(kExits, type); }

Route BuildRoute(const std::vector<NavCorner>& corners, const std::function<int(float)>& floor_at,
                 FloorTraversal usual) {
  Route route;
  for (size_t i = 0; i < corners.size(); ++i) {
    WayfindingPoint point{.position = corners[i].position,
                          .floor = floor_at(corners[i].position.y)};
    if (i > 0) {
      WayfindingPoint& previous = route.back();
      // Known only once the next corner is, so the last point keeps a zero direction.
      previous.direction = Normalized(previous.position - point.position);
      point.type = Walk;
      if (point.floor != previous.floor) {
        const auto way =
            static_cast<int>(TraversalIn(kTraversalNames, corners[i - 1].link).value_or(usual));
        // Overwrites what the previous corner was, even Start or an exit: three corners on floors
        // 0, 1 and 2 become entry, entry and End.
        previous.type = kEntries[way];
        point.type = kExits[way];
      }
    }
    if (i + 1 == corners.size()) point.type = End;
    route.push_back(point);
  }
  MarkTurns(route);
  return route;
}

std::string FacingHint(Vec3 facing, Vec3 first_leg) {
  // Flattened, so a lift's upright leg has no length left, gives an angle of 0 and needs no hint.
  first_leg.y = 0;
  const float angle = std::abs(SignedAngleBetween(facing, first_leg, kUp));
  if (angle > kFacingAway) return "Turn around then ";
  if (angle <= kFacingAside) return "";
  return AngleDir(facing, first_leg, kUp) == Left ? "Face left then " : "Face right then ";
}

float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 n) {
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos gives no number.
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
  return glm::dot(glm::cross(a, b), n) >= 0 ? angle : -angle;
}

PathType AngleDir(Vec3 forward, Vec3 target, Vec3 up) {
  const float side = glm::dot(glm::cross(forward, target), up);
  // Straight back also gives 0 and so Walk, which is why the callers here test for large angles
  // first.
  return side > 0 ? Right : side < 0 ? Left : Walk;
}

float PathLength(const std::vector<NavCorner>& path) { return LengthThrough(path); }
float GetPathLength(std::span<const WayfindingPoint> points) { return LengthThrough(points); }

}  // namespace guide
