/*
 * Launches the app on copies of a venue changed on purpose, and checks that a faulty one is
 * refused with a message that names the file and the fault, while tolerable oddities load. A
 * VenueCopy is edited in memory as JSON, Save writes it out and gives its folder, and
 * options.venue hands that folder to Launch. A refusal shows as the exception that Launch throws;
 * an accepted venue is read back through the live components and the log. Options therefore have
 * to be set before Launch.
 */
#include "map/explore_logic.h"
#include "map/zone_highlighter.h"
#include "support/app_test.h"
#include "support/venue_copy.h"

namespace guide {
namespace {

using support::VenueCopy;
using testing::AllOf;
using testing::HasSubstr;

struct VenueLoading : support::AppTest {
  // Turns a refusal into its text. A venue that loads gives "(accepted)", which holds neither a
  // file name nor the expected words, so a fault that goes unnoticed fails the caller's match.
  // Another type of exception is not caught here and fails the test by itself.
  std::string Refusal(const Path& folder) {
    options.venue = folder;
    try {
      Launch();
    } catch (const VenueError& error) {
      return error.what();
    }
    return "(accepted)";
  }
};

TEST_F(VenueLoading, RefusesAFaultyVenueWithOneMessageThatSaysWhere) {
  struct Case {
    const char* file;
    const char* words;
    void (*damage)(VenueCopy&);
  };
  const Case cases[] = {
      {"venue.json", "unknown key \"GUIDE_NAMES\"",
       [](VenueCopy& v) { v.settings["GUIDE_NAMES"] = 1; }},
      {"venue.json", "\"scene_name\" is missing",
       [](VenueCopy& v) { v.settings.erase("scene_name"); }},
      {"venue.json", "\"REQUIRES_WIFI\": expected true or false",
       [](VenueCopy& v) { v.settings["REQUIRES_WIFI"] = "perhaps"; }},
      {"venue.json", "expected a well-formed JSON object",
       [](VenueCopy& v) {
         // Two numbers in braces make a JSON array: the file still parses, but its top level is
         // not an object.
         v.settings = {1, 2};
       }},
      {"venue.json", "feedback_address",
       [](VenueCopy& v) { v.settings.erase("feedback_address"); }},
      {"venue.json", "expected a PNG or JPEG",
       [](VenueCopy& v) { v.settings["PermissionsBackgroundImage"] = "../x.jpg"; }},
      {"scene.glb", "node \"Roof\": mesh 999 is out of range",
       [](VenueCopy& v) { v.Node("Roof")["mesh"] = 999; }},
      {"scene.glb", "accessor 0 reaches past",
       [](VenueCopy& v) { v.model["accessors"][0]["count"] = 1 << 30; }},
      {"scene.glb", "in a cycle",
       [](VenueCopy& v) { v.Node("arrow")["children"] = v.model["scenes"][0]["nodes"]; }},
      {"scene.glb", "node \"Roof\": unknown key \"colour\"",
       [](VenueCopy& v) { v.Node("Roof")["extras"]["colour"] = 1; }},
      {"scene.glb", "unknown component \"Kite\"",
       [](VenueCopy& v) { v.Node("Roof")["extras"]["components"]["Kite"] = {}; }},
      {"scene.glb", "RoofEntity: unknown key \"pitch\"",
       [](VenueCopy& v) { v.Node("Roof")["extras"]["components"]["RoofEntity"]["pitch"] = 1; }},
      {"scene.glb", "node \"CameraPivot\": expected",
       [](VenueCopy& v) { v.Node("CameraPivot")["name"] = "Pivot"; }},
      {"scene.glb", "another z and latitude",
       [](VenueCopy& v) {
         // With one z for both points their distance in z is 0, and no scale from z to latitude
         // can be drawn from it.
         v.Node("GPSReferencePoint1")["translation"][2] =
             v.Node("GPSReferencePoint2")["translation"][2];
       }},
      {"scene.glb", "node \"Removable Trigger\": expected",
       [](VenueCopy& v) { v.Node("Removable Trigger")["name"] = "Button"; }},
      {"scene.glb", "two children are named \"Twin\"",
       [](VenueCopy& v) {
         // Walks a copy of the node list, since the body renames nodes in the model itself.
         for (const auto& node : nlohmann::json(v.model["nodes"])) {
           if (!node.contains(nlohmann::json::json_pointer("/extras/components/Removable")))
             continue;
           // Children are indices into the model's node list, so the new names have to be written
           // there.
           for (const int child : node["children"]) v.model["nodes"][child]["name"] = "Twin";
         }
       }},
      {"scene.glb", "expected a walkable surface below it",
       [](VenueCopy& v) {
         // Takes the walkable surface from the whole model, whereas the next case takes it from
         // one node.
         for (auto& node : v.model["nodes"]) {
           if (node.contains("extras")) node["extras"].erase("navigation");
         }
       }},
      {"scene.glb", "expected a walkable surface below it",
       [](VenueCopy& v) { v.Node("Walkable 0")["extras"].erase("navigation"); }},
      {"scene.glb",
       "node \"Stairs up\": expected an \"end\" on another floor than its own, but \"Walkable "
       "0\" is on floor 0 too",
       [](VenueCopy& v) {
         // The size of the list is the index that the node pushed next will get, so the child is
         // entered first: in a list of 40 nodes the link becomes node 40.
         v.Node("Ground Floor")["children"].push_back(v.model["nodes"].size());
         v.model["nodes"].push_back(
             {{"name", "Stairs up"},
              {"extras",
               {{"components", {{"NavLink", {{"area", "Stairs"}, {"end", "Walkable 0"}}}}}}}});
       }},
      {"venue.json", "\"_ActiveTabsList\": expected \"Maps\"",
       [](VenueCopy& v) {
         // These are tabs the guide knows, but "Maps" is not among them; the next case holds a
         // name that is no tab, and is told so instead.
         v.settings["_ActiveTabsList"] = {"What To See", "More"};
       }},
      {"venue.json", "\"_ActiveTabsList\": \"Map\" is no tab",
       [](VenueCopy& v) {
         v.settings["_ActiveTabsList"] = {"Map", "More"};
       }},
      {"scene.glb", "requires the extension \"KHR_draco_mesh_compression\" (Draco",
       [](VenueCopy& v) { v.model["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }},
      {"scene.glb", "requires the extension \"EXT_meshopt_compression\" (meshopt",
       [](VenueCopy& v) { v.model["extensionsRequired"] = {"EXT_meshopt_compression"}; }},
      {"scene.glb", "buffer 0 is a data URI",
       [](VenueCopy& v) {
         v.model["buffers"][0]["uri"] = "data:application/octet-stream;base64,AA";
       }},
      {"scene.glb", "picture 0 is the outside file \"wood.png\"",
       [](VenueCopy& v) {
         v.model["images"] = {{{"uri", "wood.png"}}};
       }},
      {"scene.glb", "expected a scene",
       [](VenueCopy& v) {
         // Both keys go, since "scene" is an index into "scenes" and would otherwise point at
         // nothing, which is another fault.
         v.model.erase("scenes");
         v.model.erase("scene");
       }},
  };
  // A fresh copy for each case keeps the faults from adding up.
  for (const auto& [file, words, damage] : cases) {
    VenueCopy venue;
    damage(venue);
    EXPECT_THAT(Refusal(venue.Save()), AllOf(HasSubstr(file), HasSubstr(words)));
  }
}

// Earlier versions of the venue page asked for the heights from the lowest floor, so venues made
// from them carry one height too many for each basement: they load, the log says so, and a floor
// past the list keeps its outline as the guide draws it.
TEST_F(VenueLoading, AnyNumberOfFloorHeightsLoadsAndAnotherNumberThanTheFloorsIsLogged) {
  struct Case {
    const char* venue;
    std::vector<float> heights;
    const char* logged;  // empty: nothing
  };
  // The mill has three floors and the gatehouse one. A list of that length is accepted in silence,
  // and so is an empty one; a longer or a shorter list is logged with both numbers.
  const Case cases[] = {
      {"mill", {0.5, 23.5, 46.5}, ""},
      {"mill", {}, ""},
      {"mill", {-22.5, 0.5, 23.5, 46.5}, "3 for floors 0 to 2, but it has 4"},
      {"mill", {0.5, 23.5}, "3 for floors 0 to 2, but it has 2"},
      {"gatehouse", {0.5}, ""},
      {"gatehouse", {-22.5, 0.5}, "1 for floor 0, but it has 2"},
  };
  for (const auto& [name, heights, logged] : cases) {
    SCOPED_TRACE(testing::PrintToString(heights));
    VenueCopy venue(name);
    venue.Node("Tarvelon_Camera")["extras"]["components"]["ZoneHighlighter"]["floorYpositons"] =
        heights;
    // The log is shared by the launches of this loop, so it is emptied for the counts below to
    // concern this venue alone.
    log.lines.clear();
    options.venue = venue.Save();
    ASSERT_NO_THROW(Launch()) << name;
    Play("wait 0.1");
    const std::string told = "node \"Tarvelon_Camera\": expected in \"floorYpositons\" one height";
    EXPECT_EQ(log.Count(told), *logged ? 1 : 0) << name;
    if (*logged) {
      EXPECT_EQ(log.Count(logged), 1) << name;
    }

    const auto& highlighter = *FindComponent<ZoneHighlighter>();
    // The y of the place goes into the corner before its x. Plotting the corner again gives the
    // point that an outline keeps when no height applies to its floor.
    const Vec2 place = ExploreLogic::Instance->GPSFromWorldPos({0, 0, 0});
    const std::vector<QvxLatLng> corner = {{place.y, place.x}};
    const Vec3 plotted =
        ExploreLogic::Instance->plotGPSPoint(corner[0].latitude, corner[0].longitude, true);
    // Runs from below the lowest floor to one past the highest. With the heights 0.5 and 23.5,
    // floors -1, 2 and 3 have none and must match the plotted point; with four heights only floor
    // -1 must.
    for (const int floor : {-1, 0, 1, 2, 3}) {
      const auto outline = highlighter.createPoints(corner, floor);
      ASSERT_EQ(outline.size(), 1u);
      if (floor < 0 || floor >= std::ssize(heights)) {
        EXPECT_EQ(outline[0], plotted) << floor;
      }
    }
    EXPECT_THAT(session->scene().errors(), testing::IsEmpty());
    // Ends this launch, so that the next case starts from no session.
    visitor.reset();
    session.reset();
  }
}

TEST_F(VenueLoading, RefusesAModelThatIsMissingOrCutShort) {
  VenueCopy venue;
  const Path folder = venue.Save();
  const std::string whole = *ReadFile(folder / "scene.glb");
  // From an empty file to one that lacks just its last byte.
  for (const size_t length : {size_t{0}, size_t{19}, size_t{500}, whole.size() - 1}) {
    // Each cut is taken from the whole model read above, not from the file that the round before
    // has shortened.
    WriteFileAtomically(folder / "scene.glb", whole.substr(0, length));
    EXPECT_THAT(Refusal(folder), HasSubstr("scene.glb")) << length;
  }
  DeletePath(folder / "scene.glb");
  EXPECT_THAT(Refusal(folder), HasSubstr("scene.glb: the file is missing"));
}

TEST_F(VenueLoading, OverridesReachTheSettingsWhateverTheirType) {
  // Overrides arrive as text and take the type of their setting: "1066" stays a string though it
  // reads as a number, "true" becomes a bool, and the tabs are read as a JSON list.
  options.overrides = {
      {"GUIDE_NAME", "1066"}, {"REQUIRES_WIFI", "true"}, {"_ActiveTabsList", R"(["Maps","More"])"}};
  Launch();
  EXPECT_EQ(AppSpecificProperties::Instance->GUIDE_NAME, "1066");
  EXPECT_TRUE(AppSpecificProperties::Instance->REQUIRES_WIFI);
  EXPECT_EQ(log.Count("Tabs::Maps,More,"), 1);
}

}  // namespace
}  // namespace guide
