// Makes the venue folders: settings, model, test track and welcome picture.

#include <future>

#include "common/generator_main.h"
#include "model/floor_group.h"
#include "model/gatehouse.h"
#include "model/glb_writer.h"
#include "model/grounds.h"
#include "model/mill.h"
#include "model/rig.h"
#include "model/shell.h"
#include "model/test_track.h"
#include "paint/architecture.h"

namespace sample {
namespace {

namespace fs = std::filesystem;

// What a building looks like from outside: its roof node and its grounds.
struct Exterior {
  // Left without a name or extras by the functions below, as WriteVenue sets both for whichever
  // building it is given.
  SceneNode roof;
  SceneNode grounds;
};

Exterior HouseExterior(const Rect& footprint) {
  const std::vector<Primitive> shell = BuildShell(footprint);
  return {{.primitives = shell}, BuildGrounds(footprint, shell)};
}

// The gatehouse shell is already a node, so it hangs as a child: the name and extras that
// WriteVenue sets go on the wrapper and leave the shell's own alone.
Exterior GatehouseExterior(const Rect& footprint) {
  const SceneNode shell = BuildGatehouseShell(footprint);
  return {{.children = {shell}}, BuildGatehouseGrounds(footprint, shell)};
}

Exterior MillExterior(const Rect& footprint) {
  const std::vector<Primitive> shell = BuildMillShell(footprint);
  return {{.primitives = shell}, BuildMillGrounds(footprint, shell)};
}

std::string WelcomePicture() {
  Canvas canvas({{-88, -158}, {88, 98}}, 1600);
  PaintHouseFront(canvas);
  return canvas.Jpeg(88);
}

// The exterior is built on a second thread while this one makes the rig and the floors. Both meet
// in `roots` before the first file is written, so a building that fails leaves nothing half
// written by this call.
void WriteVenue(const fs::path& data, const std::string& plan_file, Exterior (*build)(const Rect&),
                const std::shared_future<std::string>& welcome, const fs::path& folder) {
  const Json plan = ReadJson(data / plan_file);
  Json camera = ReadJson(data / "camera.json");
  // A building of another shape brings its own views.
  camera.merge_patch(plan.value("camera", Json::object()));
  Json settings = ReadJson(data / "venue.json");
  // Unlike merge_patch above, `update` replaces top-level values whole, so a nested object in the
  // plan's settings has to be complete.
  settings.update(plan.value("settings", Json::object()));

  const HousePlan house(plan);
  auto outside = std::async(std::launch::async, build, house.footprint);
  std::vector<SceneNode> roots = BuildRig(house, camera);
  for (size_t floor = 0; floor < house.floors.size(); ++floor) {
    // The index starts at 0 but the floor number at `lowest_floor`: with -1 and three floors, the
    // groups are -1, 0 and 1.
    roots.push_back(BuildFloorGroup(house, house.lowest_floor + static_cast<int>(floor),
                                    camera.at("floor_group"), camera.at("look_at_height")));
  }
  Exterior exterior = outside.get();
  exterior.roof.name = "Roof";
  exterior.roof.extras = WithComponent("RoofEntity", camera.at("roof"));
  roots.push_back(std::move(exterior.roof));
  roots.push_back(std::move(exterior.grounds));

  WriteFile(folder / "venue.json", settings.dump(2) + "\n");
  WriteFile(folder / "scene.glb", EncodeGlb(settings.at("scene_name"), roots));
  WriteFile(folder / "Debug/indoor_demo_path.gpx", EncodeTestTrack(plan.at("test_track")));
  WriteFile(folder / settings.at("PermissionsBackgroundImage").get<std::string>(), welcome.get());
}

void WriteVenues(const fs::path& data, const fs::path& out) {
  const auto welcome = std::async(std::launch::async, WelcomePicture).share();
  // The lambdas refer to `data`, `out` and `welcome`. A future from std::async waits in its
  // destructor, so both threads end before those go, even if the house throws.
  auto gatehouse = std::async(std::launch::async, [&] {
    WriteVenue(data, "gatehouse.json", GatehouseExterior, welcome, out / "gatehouse");
  });
  auto mill = std::async(std::launch::async, [&] {
    WriteVenue(data, "mill.json", MillExterior, welcome, out / "mill");
  });
  WriteVenue(data, "house.json", HouseExterior, welcome, out / "venue");
  // get() passes on an exception from its thread, which the destructor would drop.
  gatehouse.get();
  mill.get();
}

}  // namespace
}  // namespace sample

int main(int argc, char** argv) { return sample::RunGenerator(argc, argv, sample::WriteVenues); }
