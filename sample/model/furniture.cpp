/*
 * Models furniture from boxes, balls, beams and turned profiles, gathered in one mesh for the
 * floor. FurnishRoom looks up the room's furniture name in a table of schemes, and the chosen
 * scheme combines the smaller builders. Tables, benches, plinths and shelves also claim the patch
 * they stand on as an obstacle, while chairs leave that to their table. Statue and Urn return
 * loose meshes for the caller to place.
 */
#include "model/furniture.h"

#include <array>
#include <map>

#include "common/dice.h"
#include "paint/architecture.h"

namespace sample {
namespace {

const Color kOak = Hex(0xA87B50);
const Color kWalnut = Hex(0x76523A);
const Color kMarble = Hex(0xFBF9F4);
const Color kBronze = Hex(0x6B5A3E);
const Color kVelvet = Hex(0x2F7773);
const Color kChina = Hex(0x4F76AE);

// The lower ball reaches from -0.1 to 1.5, so the bust sinks slightly into whatever it is set on
// and no gap shows.
Mesh Bust(Color color) {
  Mesh bust;
  bust.AddBall({0, 0.7f, 0}, {0.7f, 0.8f, 1.2f}, Shade(color, 0.85f), color);
  bust.AddBall({0, 2, 0}, {0.62f, 0.75f, 0.58f}, Shade(color, 0.9f), color);
  return bust;
}

// Records the patch as an obstacle and hands it back by value, so the caller's copy stays good
// when a later claim makes the vector move its contents.
Rect Claim(Furnishings& floor, Vec2 centre, Vec2 half) {
  return floor.obstacles.emplace_back(Rect::Around(centre, half));
}

void AddPlinth(Furnishings& floor, Vec2 at, float half, float height, const Mesh& exhibit) {
  floor.mesh.AddBox(Claim(floor, at, Vec2(half)), 0, height, Hex(0xE9E4DA), Hex(0xCFC9BD));
  floor.mesh.Add(exhibit, Raised(at, height));
}

void AddCornerPieces(Furnishings& floor, const Room& room) {
  Dice dice(room.name);
  const std::array exhibits{Bust(kMarble), Bust(kBronze), Urn(kChina), Urn(kBrick)};
  // An inset of 3.4 less the plinth's half width of 1.3 leaves 2.1 units between plinth and wall.
  for (const Vec2 corner : room.bounds.Grown(-3.4f).Outline()) {
    AddPlinth(floor, corner, 1.3f, 3.6f, dice.Pick(exhibits));
  }
}

void AddBench(Furnishings& floor, Vec2 at) {
  const Rect seat = Claim(floor, at, {5.5f, 1.8f});
  floor.mesh.AddBox(seat.Grown(-0.4f), 0, 1.3f, kWalnut);
  floor.mesh.AddBox(seat, 1.3f, 1.7f, kOak);
  for (const float along : {-3.5f, 0.0f, 3.5f}) {
    floor.mesh.AddBox(Rect::Around(at + Vec2(along, 0), {1.65f, 1.5f}), 1.7f, 2.2f, kVelvet);
  }
}

// `facing` is a unit vector along one axis, the way a sitter looks. The back stands 0.7 behind the
// middle; facing {0, 1} gives it half sizes of 0.75 across and 0.75 - 0.6 = 0.15 deep. Nothing is
// claimed here.
void AddChair(Mesh& mesh, Vec2 at, Vec2 facing, Color color) {
  mesh.AddBox(Rect::Around(at, Vec2(0.75f)), 0, 1.7f, kWalnut, color);
  mesh.AddBox(Rect::Around(at - facing * 0.7f, 0.75f - glm::abs(facing) * 0.6f), 1.7f, 3.4f,
              kWalnut);
}

void AddLongTable(Furnishings& floor, Vec2 at, Color top) {
  // The claim is deeper than the table top to take in the chairs, whose seats reach 3.1 + 0.75 =
  // 3.85 from the middle.
  Claim(floor, at, {9, 3.9f});
  floor.mesh.AddBox(Rect::Around(at, {9, 2.1f}), 2.2f, 2.9f, kWalnut, top);
  for (const float along : {-6.6f, -2.2f, 2.2f, 6.6f}) {
    for (const float side : {-1.0f, 1.0f}) {
      AddChair(floor.mesh, at + Vec2(along, side * 3.1f), {0, -side}, Hex(0xA5483C));
    }
    floor.mesh.AddTurned(Raised(at + Vec2(along, 0), 2.9f), {{0.6f, 0}, {0.15f, 0.3f}, {0, 1.6f}},
                         kGilt, 6);
  }
}

// Shelves against the outer wall, their tops lined with books or wares.
void AddShelves(Furnishings& floor, const Room& room) {
  static const std::array kSpines{Hex(0x8E3B32), Hex(0x35566B), Hex(0xC8A45C), Hex(0x4C6B49)};
  Dice dice(room.name);
  const Vec2 centre = room.bounds.centre();
  // The sign of the room's centre tells which wall is the outer one, the house being laid out
  // about y = 0. A room centred on y = -20 and 30 deep gets z = -20 - 13 = -33, two units inside
  // its wall at -35.
  const float z = centre.y + std::copysign(room.bounds.size().y / 2 - 2, centre.y);
  const Rect shelf = Claim(floor, {centre.x, z}, {room.bounds.size().x / 2 - 8, 0.9f});
  floor.mesh.AddBox(shelf, 0, 2.4f, kWalnut, kOak);
  for (float x = shelf.min.x + 1; x < shelf.max.x - 0.5f; x += 1.2f) {
    const float height = dice.Between(3.4f, 4.2f);
    floor.mesh.AddBox(Rect::Around({x, z}, {0.55f, 0.6f}), 2.4f, height, dice.Pick(kSpines));
  }
}

void FurnishWithBenches(Furnishings& floor, const Room& room) {
  constexpr float kBenchPitch = 50;
  // Truncated on purpose of fit: a room 200 wide gives 100 / 65 = 1, hence three benches at -50, 0
  // and 50, and one under 130 wide gets a single bench in the middle.
  const int each_side = room.bounds.size().x / 2 / (kBenchPitch + 15);
  for (int i = -each_side; i <= each_side; ++i) {
    AddBench(floor, room.bounds.centre() + Vec2(i * kBenchPitch, 0));
  }
  AddCornerPieces(floor, room);
}

void FurnishWithStatues(Furnishings& floor, const Room& room) {
  for (const float along : {-8.0f, 8.0f}) {
    AddPlinth(floor, room.bounds.centre() + Vec2(along, 0), 2.2f, 2,
              Statue(along < 0 ? kMarble : kBronze));
  }
  AddCornerPieces(floor, room);
}

void FurnishWithCases(Furnishings& floor, const Room& room) {
  const Rect stand = Claim(floor, room.bounds.centre(), {6, 2.2f});
  floor.mesh.AddBox(stand, 0, 2.6f, kWalnut);
  floor.mesh.AddBox(stand.Grown(-0.3f), 2.6f, 3.1f, Hex(0xD5E8EA));
  for (const float along : {0.17f, 0.5f, 0.83f}) {
    floor.mesh.Add(Urn(along == 0.5f ? kChina : kMarble), Raised(stand.At({along, 0.5f}), 3.1f));
  }
  AddCornerPieces(floor, room);
}

void FurnishDiningRoom(Furnishings& floor, const Room& room) {
  AddLongTable(floor, room.bounds.centre(), kMarble);
  AddCornerPieces(floor, room);
}

void FurnishLibrary(Furnishings& floor, const Room& room) {
  AddLongTable(floor, room.bounds.centre(), Hex(0x4C6B49));
  AddShelves(floor, room);
}

void FurnishWithCounter(Furnishings& floor, const Room& room) {
  floor.mesh.AddBox(Claim(floor, room.bounds.At({0.82f, 0.5f}), {2, 8}), 0, 3.6f, kVelvet, kOak);
  AddShelves(floor, room);
}

void FurnishWithSmallTables(Furnishings& floor, const Room& room) {
  for (const Vec2 place :
       {Vec2(0.22f, 0.24f), Vec2(0.22f, 0.76f), Vec2(0.78f, 0.24f), Vec2(0.78f, 0.76f)}) {
    const Vec2 at = Claim(floor, room.bounds.At(place), {4, 2.3f}).centre();
    // Each pair of a turned profile is a radius and a height, here from the foot up. Ending on
    // radius 0 closes the table top.
    floor.mesh.AddTurned(Raised(at, 0),
                         {{0.3f, 0}, {0.3f, 2.6f}, {2.2f, 2.6f}, {2.2f, 2.9f}, {0, 2.9f}}, kMarble,
                         14);
    for (const float side : {-1.0f, 1.0f}) {
      AddChair(floor.mesh, at + Vec2(side * 3.2f, 0), {-side, 0}, kVelvet);
    }
  }
}

}  // namespace

Mesh Statue(Color color) {
  Mesh statue;
  statue.AddTurned(Vec3(0), {{1.3f, 0}, {0.95f, 1.4f}, {1, 3}, {0.7f, 4}, {0.8f, 5}}, color, 8);
  statue.Add(Bust(color), {0, 4.1f, 0});
  statue.AddBeam({0, 5, 1}, {0.9f, 6.8f, 1.8f}, 0.5f, color);
  statue.AddBeam({0, 5, -1}, {0.6f, 3.2f, -1.2f}, 0.5f, color);
  return statue;
}

Mesh Urn(Color color) {
  Mesh urn;
  // The last pair drops from the rim at 2.8 to 2.6 in the middle, which leaves a shallow hollow
  // for a mouth.
  urn.AddTurned(Vec3(0),
                {{0.5f, 0}, {1.05f, 1.2f}, {0.9f, 1.8f}, {0.4f, 2.3f}, {0.65f, 2.8f}, {0, 2.6f}},
                color, 8);
  return urn;
}

void FurnishRoom(Furnishings& floor, const Room& room) {
  // A new scheme needs a function of this signature and an entry here under the exact name used in
  // the house plan.
  static const std::map<std::string, void (*)(Furnishings&, const Room&)> kSchemes{
      {"hall", AddCornerPieces},       {"bench", FurnishWithBenches},
      {"statues", FurnishWithStatues}, {"cases", FurnishWithCases},
      {"table", FurnishDiningRoom},    {"library", FurnishLibrary},
      {"counter", FurnishWithCounter}, {"cafe", FurnishWithSmallTables}};
  // A room without a furniture name is left bare, which is not an error.
  if (room.furniture.empty()) return;
  // Tested before the lookup so that the error names the room and the furniture, which the
  // exception from at() would not.
  if (!kSchemes.contains(room.furniture)) {
    throw std::runtime_error(room.name + ": unknown furniture " + room.furniture);
  }
  kSchemes.at(room.furniture)(floor, room);
}

}  // namespace sample
