#pragma once

#include <map>
#include <span>

#include "core/guide.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/texture.h"

namespace guide {

// The ways between floors; each is also the name of a link area.
enum class FloorTraversal { Escalator, Stairs, Elevator };
inline constexpr std::string_view kTraversalNames[] = {"Escalator", "Stairs", "Elevator"};

// A corner of a route.
struct WayfindingPoint {
  enum class PathType {
    Start,
    End,
    Walk,
    Turn_Around,
    Left,
    Right,
    Enter_Elevator,
    Enter_Escalator,
    Enter_Stairs,
    Enter_Door,
    Exit_Elevator,
    Exit_Escalator,
    Exit_Stairs,
    Exit_Door,
  };

  Vec3 position{0};
  int floor = 0;
  // The turn here, in degrees to the right.
  float angle = 0;
  PathType type = PathType::Start;
  // The unit vector from the next point back to this one.
  Vec3 direction{0};
};

using PathType = WayfindingPoint::PathType;
using Route = std::vector<WayfindingPoint>;

std::string_view NameOf(PathType type);
// The way that a point of this type enters or leaves, if any.
std::optional<FloorTraversal> EnteredAt(PathType type);
std::optional<FloorTraversal> LeftAt(PathType type);

// Gives the corners of a path their floors, types and turns. A floor change that is not over a
// link of a known area counts as `usual`.
Route BuildRoute(const std::vector<NavCorner>& corners,
                 const std::function<int(float height)>& floor_at, FloorTraversal usual);

// One thing to do on a route.
struct WayfindingInstruction {
  static std::string getFloorString(int floor);
  static std::string getInstructionSegmentTitle(int floor);

  std::string instruction;
  PathType instruction_type = PathType::Start;
  TexturePtr icon;
};

// By floor. A floor that the route comes back to has all its stretches, in order.
using Instructions = std::map<int, std::vector<WayfindingInstruction>>;

Instructions DescribeRoute(const Route& route, std::string_view destination,
                           const std::function<std::string(int floor)>& floor_title);

// What a visitor who faces one way must do first to walk another: nothing, or "Face left then "...
std::string FacingHint(Vec3 facing, Vec3 first_leg);

// Positive when a x b points along n.
float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 n);
// Left, Right, or Walk for straight on.
PathType AngleDir(Vec3 forward, Vec3 target, Vec3 up);
float PathLength(const std::vector<NavCorner>& path);
float GetPathLength(std::span<const WayfindingPoint> points);

}  // namespace guide
