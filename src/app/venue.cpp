/*
 * Reads a venue's folder into a Venue: the settings from venue.json and the node tree from the
 * model file, the latter on a thread of its own. Each fault becomes an exception that names the
 * file, and an unknown key is a fault as well. OfferVenueResources is separate from loading: it
 * lets pictures and texts of the folder be read later, when they are asked for.
 */
#include "app/venue.h"

#include <future>

#include "app/fields.h"
#include "engine/scene/resources.h"
#include "ui/tab_bar.h"

namespace guide {
namespace {

std::string ReadRequired(const Path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw VenueError(fmt::format("{}: the file is missing or unreadable", file.string()));
  return std::move(*bytes);
}

// The endings are tried in order and the first readable file wins: with ".png" and ".jpg",
// "icons/cafe" gives icons/cafe.png if there is one. A name for which PathInside has no path
// counts as not found.
std::optional<std::string> ReadInside(const Path& folder, std::string_view name,
                                      std::initializer_list<const char*> endings) {
  for (const char* ending : endings) {
    const auto file = PathInside(folder, std::string(name) + ending);
    if (auto bytes = file ? ReadFile(*file) : std::nullopt) return bytes;
  }
  return std::nullopt;
}

// An absent key or an empty name leaves the picture as it was. The name has to include its ending,
// unlike the paths given to OfferVenueResources.
void ReadPicture(Fields& fields, const std::string& key, const Path& folder, TexturePtr& picture) {
  std::string name;
  if (!fields.Read(key, name) || name.empty()) return;
  // A missing file goes to Decode as empty bytes, so one message serves for both a missing and an
  // undecodable picture.
  picture = Texture::Decode(ReadInside(folder, name, {""}).value_or(""));
  if (!picture)
    fields.Fail(
        fmt::format("\"{}\": expected a PNG or JPEG in the venue's folder, not \"{}\"", key, name));
}

// An empty list passes the loop but fails the last check, so a venue has at least the first tab of
// kTabs.
void CheckTabs(const Fields& fields, const std::vector<std::string>& tabs) {
  constexpr auto& kTabs = TabBar::kCaptions;
  for (const std::string& tab : tabs) {
    if (std::ranges::find(kTabs, tab) != kTabs.end()) continue;
    fields.Fail(fmt::format("\"_ActiveTabsList\": \"{}\" is no tab; expected one of \"{}\"", tab,
                            fmt::join(kTabs, "\", \"")));
  }
  // Screens send the visitor to the map, which has no other way back.
  if (std::ranges::find(tabs, kTabs[0]) == tabs.end()) {
    fields.Fail(fmt::format("\"_ActiveTabsList\": expected \"{}\" among the tabs", kTabs[0]));
  }
}

// Only name, colour and tabs are required. For the rest, the key is the name of the member, and an
// absent one leaves the default of VenueSettings.
VenueSettings ReadSettings(Fields& fields, const Path& folder) {
  VenueSettings settings;
#define READ(name) fields.Read(#name, settings.name)
  fields.Require("GUIDE_NAME", settings.GUIDE_NAME);
  fields.Require("THEME_COLOR", settings.THEME_COLOR);
  fields.Require("_ActiveTabsList", settings._ActiveTabsList);
  READ(KEEN_PROJECT_ID);
  READ(KEEN_KEY);
  READ(EVENTS_URL);
  READ(GUIDE_ID);
  READ(APP_STORE_ID);
  READ(CONTENT_BASE_URL);
  READ(CONTENT_SUBLOCATION);
  READ(LOCATION_CENTER_LATITUDE);
  READ(LOCATION_CENTER_LONGITUDE);
  READ(LOCATION_CENTER_RADIUS);
  READ(USE_INDOOR_ATLAS);
  READ(USE_AUDIO);
  READ(USE_EVENTS_TAB);
  READ(USE_DIRECTORY_TAB);
  READ(USE_TURNBYTURN_NAVIGATION);
  READ(FakeOnSiteInEditor);
  READ(UseFakeLocationInProduction);
  READ(FakeTabletInEditor);
  READ(REQUIRES_BLE);
  READ(REQUIRES_WIFI);
  READ(WHAT_TO_SEE_ALLOW_GROUPING_FLOORS);
  READ(WHAT_TO_SEE_DEFAULT_GROUPING_LABEL);
  READ(MAP_OVERLAY_NOTHING_NEARYBY_TEXT);
  READ(EXPANDED_ZONE_SUBTEXT);
  READ(_UnusedTabsList);
  READ(content_api);
  READ(default_ref);
  READ(feeds_base);
  READ(store_host);
  READ(package_id);
  READ(feedback_address);
#undef READ
  ReadPicture(fields, "PermissionsBackgroundImage", folder, settings.PermissionsBackgroundImage);
  ReadPicture(fields, "WHAT_TO_SEE_ICON", folder, settings.WHAT_TO_SEE_ICON);
  ReadPicture(fields, "WHAT_TO_SEE_ICON_ACTIVE", folder, settings.WHAT_TO_SEE_ICON_ACTIVE);
  CheckTabs(fields, settings._ActiveTabsList);
  // This rests on both values, so it stands after all the reads.
  if (std::ranges::count(settings._ActiveTabsList, "Feedback") > 0 &&
      settings.feedback_address.empty()) {
    fields.Fail("a venue with the Feedback tab must set \"feedback_address\"");
  }
  return settings;
}

}  // namespace

Venue Venue::Load(const Path& folder, const Overrides& overrides) {
  Venue venue{.folder = folder};
  // The model takes longest, so the settings are read meanwhile. Their faults are told first.
  auto model = std::async(std::launch::async, [file = venue.ModelFile()] {
    const std::string bytes = ReadRequired(file);
    // Only the import is wrapped, because its errors do not yet say which file they concern.
    // ReadRequired already names the file, so it stays outside.
    try {
      return ImportGlb(bytes);
    } catch (const std::runtime_error& error) {
      throw VenueError(fmt::format("{}: {}", file.string(), error.what()));
    }
  });
  // If the settings throw from here on, the destructor of the future still waits for the import to
  // end, and a fault of the model is then dropped.
  const Path settings_file = folder / "venue.json";
  Fields fields = Fields::Parse(ReadRequired(settings_file), settings_file.string());
  // The overrides go in before the first read, so they pass the same checks as values from the
  // file.
  for (const auto& [key, value] : overrides) fields.Set(key, value);
  fields.Require("scene_name", venue.scene_name);
  venue.settings = ReadSettings(fields, folder);
  // Must come after every read above, since any key not read by now counts as unknown.
  fields.RefuseUnknownKeys();
  // Waits for the import and rethrows its error here, if it had one.
  venue.model = model.get();
  return venue;
}

void OfferVenueResources(const Path& folder) {
  // The folder is captured by value, because the function is kept and called long after this one
  // has returned.
  Resources::SetFallback<Texture>([folder](std::string_view path) {
    return Texture::Decode(ReadInside(folder, path, {".png", ".jpg"}).value_or(""));
  });
  Resources::SetFallback<std::string>([folder](std::string_view path) {
    auto text = ReadInside(folder, path, {".gpx", ".json", ".txt"});
    return text ? std::make_shared<std::string>(std::move(*text)) : nullptr;
  });
}

}  // namespace guide
