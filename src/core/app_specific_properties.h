#pragma once

#include "core/guide.h"
#include "engine/render/texture.h"

namespace guide {

// What a venue sets in its venue.json.
struct VenueSettings {
  std::string GUIDE_NAME;
  std::string KEEN_PROJECT_ID;
  std::string KEEN_KEY;
  std::string EVENTS_URL;
  int GUIDE_ID = 0;
  std::string APP_STORE_ID;
  Color THEME_COLOR = kBlack;
  std::string CONTENT_BASE_URL;
  std::string CONTENT_SUBLOCATION;
  TexturePtr PermissionsBackgroundImage;
  float LOCATION_CENTER_LATITUDE = 0;
  float LOCATION_CENTER_LONGITUDE = 0;
  float LOCATION_CENTER_RADIUS = 0;  // metres
  bool USE_INDOOR_ATLAS = false;
  bool USE_AUDIO = true;
  bool USE_EVENTS_TAB = false;
  bool USE_DIRECTORY_TAB = false;
  bool USE_TURNBYTURN_NAVIGATION = false;
  bool FakeOnSiteInEditor = true;
  bool UseFakeLocationInProduction = false;
  bool FakeTabletInEditor = false;
  bool REQUIRES_BLE = false;
  bool REQUIRES_WIFI = false;
  bool WHAT_TO_SEE_ALLOW_GROUPING_FLOORS = false;
  std::string WHAT_TO_SEE_DEFAULT_GROUPING_LABEL = "Collections";
  TexturePtr WHAT_TO_SEE_ICON;
  TexturePtr WHAT_TO_SEE_ICON_ACTIVE;
  std::string MAP_OVERLAY_NOTHING_NEARYBY_TEXT = "artwork";
  std::string EXPANDED_ZONE_SUBTEXT = "Swipe to view works in this gallery";
  std::vector<std::string> _ActiveTabsList;
  std::vector<std::string> _UnusedTabsList;

  // The content repository's API root, ending in "/api/v1", and its ref when none is marked master.
  std::string content_api;
  std::string default_ref = "Rb4qWn8LzTy3sPdK";
  // Addresses with their scheme and without a path.
  std::string feeds_base;
  std::string store_host;
  std::string package_id;
  std::string feedback_address;
};

// Publishes the venue's settings to the whole app.
class AppSpecificProperties : public Component, public VenueSettings {
 public:
  static inline Handle<AppSpecificProperties> Instance;
  static inline bool& LOCATION_REQUIRED = SceneStatic(true);
  static inline bool& IOS_LOCATION_REQUIRED = SceneStatic(true);
  static inline bool& ANDROI_LOCATION_REQUIRED = SceneStatic(true);

  explicit AppSpecificProperties(VenueSettings settings = {})
      : VenueSettings(std::move(settings)) {}

  std::vector<std::string> GetTabBarContents() const { return _ActiveTabsList; }

 protected:
  void Awake() override;
};

}  // namespace guide
