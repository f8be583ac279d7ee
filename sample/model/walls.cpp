/*
 * Turns a floor's rooms and doors into wall pieces, then into scene nodes. TraceWalls takes the
 * unit lengths that WalledUnits collects, joins them into runs and cuts these into pieces;
 * BuildWalls gives each piece a box, windows or pictures, and the data for cutting it away. Node
 * names and the dice depend on the order of the walls, so a change in tracing can also change what
 * hangs on them.
 */
#include "model/walls.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>

#include "common/dice.h"
#include "paint/architecture.h"

namespace sample {
namespace {

constexpr float kHalfThickness = 0.9f;
constexpr int kLongestPiece = 64;
constexpr float kHangingPitch = 11;

// The walls on one line: its direction (0 along x, 1 along z) and its place on the other axis.
using Line = std::pair<int, float>;

// Plans are drawn on whole units, so each line is a set of unit lengths.
std::map<Line, std::set<int>> WalledUnits(const FloorPlan& floor) {
  std::map<Line, std::set<int>> lines;
  for (const int axis : {0, 1}) {
    for (const Room& room : floor.rooms) {
      for (int unit = room.bounds.min[axis]; unit < room.bounds.max[axis]; ++unit) {
        // Two rooms that share a side insert the same units, and the set keeps them once, so the
        // wall between them isn't doubled.
        lines[{axis, room.bounds.min[1 - axis]}].insert(unit);
        lines[{axis, room.bounds.max[1 - axis]}].insert(unit);
      }
    }
    for (const Door& door : floor.doors) {
      // The match is exact: a door whose centre is off the wall's line by a fraction of a unit
      // opens nothing.
      const auto line = lines.find({axis, door.centre[1 - axis]});
      if (line == lines.end()) continue;
      std::erase_if(line->second, [&](int unit) {
        // Units are tested by their middles: a door 4 wide centred on 10 takes out units 8 to 11.
        return std::abs(unit + 0.5f - door.centre[axis]) < door.width / 2;
      });
    }
  }
  return lines;
}

// Something flat on the +z face of a wall that runs along x.
void AddPanel(Mesh& mesh, const Rect& face, float depth, Color top, Color bottom) {
  const float z = kHalfThickness + depth;
  mesh.AddFace({{face.min.x, face.max.y, z},
                {face.max.x, face.max.y, z},
                {face.max.x, face.min.y, z},
                {face.min.x, face.min.y, z}},
               {0, 0, 1}, top);
  // The last two corners given to AddFace are the lower ones, so the colour runs from top to
  // bottom across the face.
  mesh.vertices.end()[-1].color = mesh.vertices.end()[-2].color = bottom;
}

void AddPicture(Mesh& mesh, Dice& dice, float x) {
  static const std::array<std::array<unsigned, 2>, 6> kSchemes{{{0xA9CBDA, 0x54733F},
                                                                {0xF0C98A, 0x7A4B35},
                                                                {0x8FB0C4, 0x27506B},
                                                                {0xB5533C, 0x3B2622},
                                                                {0xE9DFC2, 0x7E9A68},
                                                                {0x3D4C78, 0xC98F5A}}};
  const Rect frame = Rect::Around({x, 5.2f}, {dice.Between(1.8f, 3.4f), dice.Between(1.7f, 2.3f)});
  mesh.AddBox({{frame.min.x, kHalfThickness}, {frame.max.x, kHalfThickness + 0.25f}}, frame.min.y,
              frame.max.y, dice.Chance(0.7f) ? Hex(0xC9A24E) : Hex(0x4A392C));
  const auto [top, bottom] = dice.Pick(kSchemes);
  AddPanel(mesh, frame.Grown(-0.45f), 0.3f, Hex(top), Hex(bottom));
}

void AddWindow(Mesh& mesh, float x) {
  for (const float pane : {-1.2f, 1.2f}) {
    AddPanel(mesh, Rect::Around({x + pane, 5.2f}, {1, 2.4f}), 0.06f, Hex(0x86A7B8), Hex(0xC4D9DF));
  }
}

Mesh WallFace(Dice& dice, float length, bool outdoors) {
  Mesh face;
  // Rounds down, so a face shorter than 11 stays bare. A length of 30 gives 2 items, at -7 and 7
  // from the middle.
  const int count = length / kHangingPitch;
  for (int i = 0; i < count; ++i) {
    const float x = ((i + 0.5f) / count - 0.5f) * (length - 2);
    outdoors ? AddWindow(face, x) : AddPicture(face, dice, x);
  }
  return face;
}

// About the middle of its foot.
Mesh WallMesh(const Wall& wall, Dice& dice) {
  const Vec2 size = wall.plan.size();
  const int axis = size.x > size.y ? 0 : 1;
  // Tells which long face looks outwards by the side of the origin that the wall lies on, so the
  // plan has to lie around the origin. WallFace makes a +z face, which the turns below bring to
  // either side.
  const bool faces_plus = wall.plan.centre()[1 - axis] > 0;
  Mesh mesh;
  mesh.AddBox(Rect::Around({0, 0}, size / 2.0f), 0, kWallHeight, kWallFace, kWallTop);
  mesh.Add(WallFace(dice, size[axis], wall.exterior && faces_plus), Vec3(0), axis * 90);
  mesh.Add(WallFace(dice, size[axis], wall.exterior && !faces_plus), Vec3(0), axis * 90 + 180);
  return mesh;
}

// White, and ever more transparent upwards, so that a rising cut-off wipes the wall down.
MaterialRef WipeMaterial() {
  Canvas ramp({{0, 0}, {0.125f, 1}}, 64);
  ramp.Wash(Ink::Linear({0, 0.05f}, {0, 0.88f}, {Alpha(kWhite, 0.04f), kWhite}));
  return Share({.name = "Wiped wall", .image = ramp.Png(), .alpha_mode = "MASK"});
}

}  // namespace

std::vector<Wall> TraceWalls(const FloorPlan& floor, const Rect& footprint) {
  std::vector<Wall> walls;
  for (const auto& [line, units] : WalledUnits(floor)) {
    const auto [axis, across] = line;
    // Another exact comparison: a wall counts as outer only if its line has the very coordinate of
    // a footprint edge.
    const bool exterior = across == footprint.min[1 - axis] || across == footprint.max[1 - axis];
    for (const int start : units) {
      if (units.contains(start - 1)) continue;
      int end = start;
      while (units.contains(end)) ++end;
      // The outer walls along x wrap the corners; every other wall butts against its neighbour.
      const float trim = axis == 0 && exterior ? kHalfThickness : -kHalfThickness;
      // Rounds up: a run of 100 units makes 2 pieces. Neighbouring pieces compute their common end
      // with the same fraction, so they meet without a gap.
      const int pieces = (end - start + kLongestPiece - 1) / kLongestPiece;
      for (int piece = 0; piece < pieces; ++piece) {
        Rect plan = Rect::Around(Vec2(across), Vec2(kHalfThickness));
        plan.min[axis] = glm::mix(start - trim, end + trim, 1.0f * piece / pieces);
        plan.max[axis] = glm::mix(start - trim, end + trim, (piece + 1.0f) / pieces);
        walls.push_back({plan, exterior});
      }
    }
  }
  return walls;
}

std::vector<SceneNode> BuildWalls(const std::vector<Wall>& walls, int floor_number) {
  static const MaterialRef kWipe = WipeMaterial();
  std::vector<SceneNode> nodes;
  for (const Wall& wall : walls) {
    const std::string name = fmt::format("Wall {}.{}", floor_number, nodes.size() + 1);
    const bool lengthwise = wall.plan.size().x > wall.plan.size().y;
    const std::string behavior = wall.exterior ? "Wipe" : lengthwise ? "Scale" : "Fade";
    Dice dice(name);
    Mesh mesh = WallMesh(wall, dice);
    // The foot of the wall samples the ramp at 0.97, in its opaque end, and the top at 0.03, in
    // its faint end. Without this link to height the cut-off wouldn't move down the wall.
    mesh.MapTexture([](Vec3 point) { return Vec2(0.5f, 0.97f - 0.94f * point.y / kWallHeight); });
    nodes.push_back({.name = name,
                     .position = Raised(wall.plan.centre(), 0),
                     .extras = WithComponent(
                         "WallCutout", {{"Behavior", behavior}, {"IsExteriorWall", wall.exterior}},
                         {{"layer", "Wall"}, {"collider", "box"}, {"navigation", "obstacle"}}),
                     .primitives = {{std::move(mesh), wall.exterior ? kWipe : nullptr}}});
  }
  return nodes;
}

}  // namespace sample
