/*
 * Looks up the label height and the text resource names that belong to the scene named in
 * CurrentScene. Each getter calls Current, which searches a fixed table afresh, so a new scene
 * name takes effect at the next call. Where the table has no value, the getter supplies its own
 * default.
 */
#include "map/map_configurations.h"

namespace guide {
namespace {

// A missing value means the default.
struct Tuning {
  std::string_view scene;
  std::optional<float> label_height;
  const char* pois = nullptr;
  const char* zones = nullptr;
  const char* overview = nullptr;
  const char* amenities = nullptr;
};

// Scenes that share one set of values and differ only in name. They give no overview text, so that
// one comes from the default.
constexpr Tuning LikeQuenby(std::string_view scene) {
  return {scene,
          1.3f,
          "Debug/Quenby_poi_string",
          "Debug/Quenby_zone_string",
          nullptr,
          "Debug/Quenby_admin_string"};
}

// Values follow the order of Tuning's fields, and those left off the end stay missing:
// Drayfield_Plain sets a height of 1000 and takes the default for all four texts.
constexpr Tuning kTunings[] = {
    LikeQuenby("Quenby"),
    LikeQuenby("Quenby_perf_test"),
    LikeQuenby("Interior_Demo"),
    LikeQuenby("Interior_Demo_Animations"),
    {"Thornwick_Span", {}, "tnw_poi_string", "Debug/tnw_zone_string", "Debug/tnw_overview_string"},
    {"Fernhollow",
     {},
     "Debug/fhw_poi_string",
     "Debug/fhw_zone_string",
     "Debug/fhw_overview_string",
     "Debug/fhw_admin_string"},
    {"Veyloran Palace", 1.3f, "Debug/Veyloran_poi_string", "Debug/Veyloran_zone_string", nullptr,
     "Debug/Veyloran_admin_string"},
    {"Stavemoor", 1.3f, "Debug/stavemoor_poi_string", "Debug/stavemoor_zone_string"},
    {"Wrenmouth Baths Final", 60, "Debug/wrenmouth_poi_string", "debug/wrenmouth_zone_string",
     "Debug/wrenmouth_overview_string", ""},
    {"Penmarrow", 30, "Debug/penmarrow_poi_string", "Debug/penmarrow_zone_string",
     "Debug/penmarrow_overview_string", "Debug/penmarrow_admin_string"},
    {"Saltcombe", 900, "Debug/slc_poi_string", "Debug/slc_zone_string", "Debug/slc_overview_string",
     "slc_admin_string"},
    {"Ostrelle Manor", 7, nullptr, nullptr, nullptr, "Debug/ost_admin_string"},
    {"Drayfield_Plain", 1000},
};

Tuning Current() {
  // The whole name must match, case included. An unlisted scene gets a Tuning with no values.
  const auto found = std::ranges::find(kTunings, MapConfigurations::CurrentScene, &Tuning::scene);
  return found == std::end(kTunings) ? Tuning{} : *found;
}

// Only a null pointer counts as missing. The warning is logged at each call, unlike the one for
// the label height.
std::string OrWarn(const char* name, const char* fallback, std::string_view what) {
  if (!name) LogWarning("WARNING: Using default {}.", what);
  return name ? name : fallback;
}

}  // namespace

const MapConfigurations& MapConfigurations::Instance() {
  static const MapConfigurations instance;
  return instance;
}

float MapConfigurations::getLabelHeightOffset() {
  constexpr float kDefaultHeight = 3;
  if (const auto height = Current().label_height) return *height;
  // Every label asks; once a scene is enough.
  static std::string& warned_of = SceneStatic<std::string>();
  // The exchange stores the present scene and returns the one last warned of, so the two differ
  // only on the first request after a change of scene.
  if (std::exchange(warned_of, CurrentScene) != CurrentScene) {
    LogWarning(
        "WARNING: Using default label height offset. The scene_name \"{}\" of venue.json has "
        "no label tuning, so labels float {} units above their places; a tuned name such "
        "as \"Quenby\" changes that",
        CurrentScene, kDefaultHeight);
  }
  return kDefaultHeight;
}

std::string MapConfigurations::getPOIDebugJSON() {
  // Falls back without a warning, as Ostrelle Manor does.
  const char* name = Current().pois;
  return name ? name : "Debug/ost_poi_string";
}

std::string MapConfigurations::getZoneDebugJSON() {
  return OrWarn(Current().zones, "Debug/ost_zone_string", "zone labels");
}

std::string MapConfigurations::getOverviewDebugJSON() {
  return OrWarn(Current().overview, "Debug/ost_overview_string", "overview labels");
}

std::string MapConfigurations::getAdminJSON() {
  return OrWarn(Current().amenities, "", "admin POIs");
}

}  // namespace guide
