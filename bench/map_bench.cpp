/*
 * Measures the running map under loads far above the sample's: a guide of 300 zones, 2,000 extra
 * walls, and repeated routes across floors. Frame times come from RunningApp::FrameTimes as
 * medians in microseconds. The first two benchmarks take the sample's figures before they add
 * their load to the same app, so the ratios compare like with like on one machine. The route
 * benchmark divides by a bare path query between the same two ends.
 */
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "figure.h"
#include "map/camera/map_camera.h"
#include "map/effects/wall_cutout.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "model/mobile_map_interface.h"
#include "running_app.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

using bench::Median;
using bench::Report;
using bench::ReportRatio;
using bench::RunningApp;

constexpr int kZones = 300, kPoisPerZone = 10, kFloors = 3;
constexpr int kWalls = 2000;
constexpr double kMicroseconds = 1e6;

// Needs a live ExploreLogic, which turns the world position into GPS coordinates. These come back
// with the components in the opposite order to the record's point, hence the y before the x.
template <class Record>
std::shared_ptr<Record> Place(int id, int floor, Vec3 position) {
  auto record = std::make_shared<Record>();
  const Vec2 place = ExploreLogic::Instance->GPSFromWorldPos(position);
  record->id = id;
  record->point = {place.y, place.x};
  record->floor.emplace().afc = floor;
  record->lat_objects = {{.title = fmt::format("Room {}", id)}};
  return record;
}

// A grid of ten by ten zones on each of the sample's floors.
GuidePtr LargeGuide() {
  auto guide = std::make_shared<MobileInterface>();
  guide->zone = std::make_shared<QvxZone>();
  for (int i = 0; i < kZones; ++i) {
    // Neighbouring numbers go to different floors. Zone 167 has i = 166, so it is on floor 1 in
    // cell 55, with its middle at x = 5 * 18 - 81 = 9 and z = 5 * 11 - 50 = 5.
    const int floor = i % kFloors, cell = i / kFloors;
    const Vec3 middle(cell % 10 * 18 - 81, 0, cell / 10 * 11 - 50);
    const ZonePtr zone = guide->zone->zones.emplace_back(Place<QvxZone>(i + 1, floor, middle));
    for (int k = 0; k < kPoisPerZone; ++k) {
      // Ten POIs at steps of 36 degrees make a full circle. Its radius of 14 reaches past the
      // neighbouring middles, 11 away in z, so the zones overlap and the map is crowded.
      const Vec3 around = AngleAxis(36.0f * k, kUp) * kForward * 14.0f;
      zone->pointsOfInterest.push_back(
          Place<QvxPointOfInterest>(i * kPoisPerZone + k, floor, middle + around));
    }
  }
  return guide;
}

double FrameAtRest(RunningApp& app) {
  // Lets whatever the previous step set moving settle before frames are counted.
  app.visitor.Wait(3);
  return Median(app.FrameTimes([&] { app.visitor.Wait(20); })) * kMicroseconds;
}

double FrameWhilePanning(RunningApp& app) {
  return kMicroseconds * Median(app.FrameTimes([&] {
           // The second drag undoes the first, so the map ends near where it began.
           app.visitor.Drag({150, 300}, {220, 340}, 5);
           app.visitor.Drag({220, 340}, {150, 300}, 5);
         }));
}

// As the map moves when it follows the visitor or ends a flight: no finger on it, so its
// captions find their places as it goes.
double FrameWhileGliding(RunningApp& app) {
  constexpr int kFrames = 240;
  constexpr float kReach = 20, kPace = 0.05f;
  Node& camera = Tarvelon_Camera::Instance->node();
  const Vec3 start = camera.position(), across = camera.right();
  const double frame = Median(app.FrameTimes([&] {
    for (int step = 0; step < kFrames; ++step) {
      // Placed from the fixed start, so no error adds up. The 240 steps cover 12 radians, nearly
      // two full swings of 20 to either side, at no more than about 1 per frame.
      camera.SetPosition(start + across * (kReach * std::sin(kPace * step)));
      app.visitor.Wait(1.0f / 60);
    }
  }));
  // The swing stops partway, so the camera is put back for the measurements that follow.
  camera.SetPosition(start);
  return kMicroseconds * frame;
}

int MostDrawCalls(RunningApp& app) {
  int most = 0;
  const auto look = [&] {
    app.visitor.Wait(3);
    app.session.renderer().Capture();
    most = std::max(most, app.session.renderer().draw_calls());
  };
  look();
  // Both zone 167 and the POI with id 167 (i = 16, k = 7) bear this title, and both are on floor
  // 1, which ALargeGuide shows.
  app.visitor.Tap("Room 167");
  look();
  // Two toggles, so the view is counted with the floor selector in either state and the selector
  // ends as it was.
  for (int step = 0; step < 2; ++step) {
    FloorManager::Instance->ToggleFloorSelector();
    look();
  }
  return most;
}

void ALargeGuide(benchmark::State& state) {
  for (auto _ : state) {
    RunningApp app;
    app.ShowFloor(1);
    // Taken in this order and before the guide is replaced; the same three follow in the same
    // order with the large guide.
    const double at_rest = FrameAtRest(app), panning = FrameWhilePanning(app),
                 gliding = FrameWhileGliding(app);
    // LargeGuide relies on the running app's ExploreLogic, so it can be built only once the app is
    // up.
    MobileMapInterface::Initialize(LargeGuide(), kBlack);
    ExploreLogic::Instance->RefreshPOIVisibility();
    ReportRatio("Frame at rest, 300 zones and 3,000 POIs, times the sample's", FrameAtRest(app),
                at_rest, 5);
    ReportRatio("Frame while panning, the same", FrameWhilePanning(app), panning, 5);
    ReportRatio("Frame while the map glides by itself, the same", FrameWhileGliding(app), gliding,
                5);
    Report("Draw calls of the fullest view, the same guide", MostDrawCalls(app), 300);
  }
}
BENCHMARK(ALargeGuide)->Iterations(1)->Unit(benchmark::kMillisecond);

void ManyWallsAtRest(benchmark::State& state) {
  for (auto _ : state) {
    RunningApp app;
    app.ShowFloor(1);
    const double before = FrameAtRest(app);
    // One mesh serves all the walls, while each wall gets a material of its own.
    const MeshPtr slab = Mesh::Box({{-4, 0, -0.5f}, {4, 9, 0.5f}});
    for (int i = 0; i < kWalls; ++i) {
      FloorManager::Instance->GetFloorGroup(1)->node().AddChild("Wall", [&](Node& wall) {
        wall.layer = Layer("Wall");
        // A grid of 50 by 40 centred on the origin, 30 apart: the first wall is at (-735, -585)
        // and the last, i = 1999, at (735, 585).
        wall.SetLocalPosition({i % 50 * 30 - 735, 0, i / 50 * 30 - 585});
        wall.Add<MeshRenderer>(slab, std::make_shared<Material>());
        wall.Add<Collider>(slab->bounds());
        // Deals the behaviours numbered 0, 1 and 2 out in turn, so that they share the walls about
        // equally.
        wall.Add<WallCutout>().Behavior = static_cast<WallCutout::WallBehavior>(i % 3);
      });
    }
    ReportRatio("Frame with 2,000 more walls at rest, times the sample's", FrameAtRest(app), before,
                2);
  }
}
BENCHMARK(ManyWallsAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

// The re-route includes the frame after it, in which its markers start.
void RerouteAcrossThreeFloors(benchmark::State& state) {
  RunningApp app;
  app.ShowFloor(0);
  WayfindingLogic& routes = *WayfindingLogic::Instance;
  routes.node().SetPosition({70, 0, 0});
  const auto pois = MobileMapInterface::Instance->GetAllPOIs();
  // The route starts with floor 0 shown and ends on floor 2. The guide must have a POI there, as
  // the result is dereferenced at once.
  const PoiPtr goal = *std::ranges::find(pois, 2, &QvxPointOfInterest::FloorNumber);

  std::vector<double> whole, bare;
  for (auto _ : state) {
    whole.push_back(bench::SecondsFor([&] {
      routes.NavigateToPoint(goal);
      app.visitor.Frame();
    }));
    // Taken from the route just found, so the bare query solves the same problem and the ratio
    // shows what the app adds to it.
    const Vec3 from = routes.currentPath.front().position, to = routes.currentPath.back().position;
    bare.push_back(bench::SecondsFor([&] { NavMesh::Get().FindPath(from, to); }));
  }
  ReportRatio("Re-route across three floors, times the bare path query",
              Median(whole) * kMicroseconds, Median(bare) * kMicroseconds, 50);
}
BENCHMARK(RerouteAcrossThreeFloors)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace guide
