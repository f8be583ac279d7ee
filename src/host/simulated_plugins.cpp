// The platform classes that a SimulatedDevice answers for.

#include "device/native_permissions.h"
#include "device/plugin_classes.h"
#include "device/system_manager.h"
#include "host/simulated_device.h"
#include "host/simulated_player.h"

namespace host {
namespace {

using namespace guide;

constexpr int kGsmPhone = 1;

// A missing argument makes `at` throw and one that isn't a string makes std::get throw, so a call
// with the wrong arguments fails here. The reference points into `arguments` and lasts no longer
// than they do.
const std::string& TextAt(const PluginArguments& arguments, size_t index) {
  return std::get<std::string>(arguments.at(index));
}

// Coarse and fine location count as one permission. For another type this is false, so
// CheckPermission and IsPermissionRefused both answer false about it: neither granted nor refused.
bool IsAboutLocation(const PluginArguments& arguments) {
  using enum NativePermissionsAndroid::PermissionType;
  const NativePermissionsAndroid::PermissionType type{std::get<int>(arguments.at(0))};
  return type == ACCESS_COARSE_LOCATION || type == ACCESS_FINE_LOCATION;
}

// An object with one member, which always gives the same.
PluginObjectPtr ObjectWith(std::string member, PluginValue value) {
  const auto object = std::make_shared<PluginTable>();
  object->Answer(std::move(member), std::move(value));
  return object;
}

}  // namespace

// classes_ shares the table, which keeps the returned reference good after this returns. A second
// call with the same name puts a new, empty table in place of the first.
PluginTable& SimulatedDevice::AddClass(const std::string& name) {
  const auto table = std::make_shared<PluginTable>();
  classes_[name] = table;
  return *table;
}

// Gives the one object that the class's member `maker` hands out.
PluginTable& SimulatedDevice::AddClassWithObject(const std::string& name,
                                                 const std::string& maker) {
  const auto object = std::make_shared<PluginTable>();
  AddClass(name).Answer(maker, object);
  return *object;
}

void SimulatedDevice::AddPositioningPlugin() {
  // Looked up on each getter call, not when the plugin is added, so a permission that changes
  // later counts at once. Before Initialize, or without the permission, the getters give the
  // fields of a default Location.
  const auto fix = [this] {
    return positioning_ready_ && permission == Permission::kGranted ? location : Location();
  };
  PluginTable& plugin = AddClassWithObject(kPositioningPlugin, "Create");
  plugin.On("Initialize", [this] { positioning_ready_ = true; });
  // The getters below don't consult this flag; it only records what was last asked for.
  plugin.On("StartLocationUpdates", [this] { location_updates = true; });
  plugin.On("StopLocationUpdates", [this] { location_updates = false; });
  plugin.On("GetCurrentLatitude", [fix] { return fix().latitude; });
  plugin.On("GetCurrentLongitude", [fix] { return fix().longitude; });
  plugin.On("GetCurrentFloor", [fix] { return fix().floor; });
}

void SimulatedDevice::AddPermissionsPlugin() {
  PluginTable& plugin = AddClass(kPermissionsPlugin);
  plugin.Answer("Initialize", {});
  plugin.On("CheckPermission", [this](const PluginArguments& arguments) {
    return IsAboutLocation(arguments) && permission == Permission::kGranted;
  });
  // While the permission is undecided, this and CheckPermission are both false, which is how a
  // caller tells that state from a refusal.
  plugin.On("IsPermissionRefused", [this](const PluginArguments& arguments) {
    return IsAboutLocation(arguments) && permission == Permission::kRefused;
  });
  plugin.On("RequestPermission", [this](const PluginArguments& arguments) {
    // The four texts start at argument 1. They are stored before Advance(0) runs, since that call
    // is what settles the request, and a new request replaces one still stored.
    permission_request_ = PermissionRequest{TextAt(arguments, 1), TextAt(arguments, 2),
                                            TextAt(arguments, 3), TextAt(arguments, 4)};
    // One that is already decided is answered without a prompt.
    Advance(0);
  });
}

void SimulatedDevice::AddAudioPlugins() {
  PluginTable& audio = AddClass(kAudioPlugin);
  audio.On("_DetectHeadset", [this] { return headphones; });
  audio.On("StreamAudio", [this](const PluginArguments& arguments) {
    const auto player = std::make_shared<SimulatedPlayer>(TextAt(arguments, 1));
    // players_ holds weak references: a player lives as long as someone else holds it. Dropping
    // the expired entries at each new stream keeps the list from growing with every sound played.
    std::erase_if(players_, [](const auto& entry) { return entry.expired(); });
    players_.push_back(player);
    return PluginObjectPtr(player);
  });

  // Constructing the class hands out this same object every time, so all its holders work one
  // speaker switch.
  PluginTable& router = AddClassWithObject(kAudioRoutingPlugin, PluginObject::kConstructor);
  router.On("useInternalSpeaker", [this] { earpiece = true; });
  router.On("useLoudSpeaker", [this] { earpiece = false; });
}

void SimulatedDevice::AddBeaconPlugin() {
  PluginTable& ranger = AddClassWithObject(kBeaconPlugin, PluginObject::kConstructor);
  // Argument 1 is kept as the receiver; a later call replaces it, and Deinitilize leaves it empty.
  ranger.On("Initilize",
            [this](const PluginArguments& arguments) { beacon_receiver_ = TextAt(arguments, 1); });
  ranger.On("Deinitilize", [this] { beacon_receiver_.clear(); });
}

void SimulatedDevice::AddSystemClasses() {
  // Registered with On rather than Answer so that sdk_level is read at each call, while the phone
  // type below is fixed.
  AddClass(kBuildVersionClass).On("SDK_INT", [this] { return sdk_level; });
  AddClassWithObject(kTelephonyClass, PluginObject::kConstructor).Answer("getPhoneType", kGsmPhone);

  const auto wifi_service = std::make_shared<PluginTable>();
  // Changes the same `wifi` that the rest of the host reads, and reports success whichever way it
  // is switched.
  wifi_service->On("setWifiEnabled", [this](const PluginArguments& arguments) {
    wifi = std::get<bool>(arguments.at(0));
    return true;
  });
  const std::map<std::string, PluginObjectPtr> services = {
      {"wifi", wifi_service},
      {"window",
       ObjectWith("getDefaultDisplay", ObjectWith("getRotation", SystemManager::ROTATION_0))}};

  const auto activity = std::make_shared<PluginTable>();
  // The lambda's own copy of the map keeps the service objects alive as long as the activity.
  // Asking for a service other than the two above makes `at` throw.
  activity->On("getSystemService", [services](const PluginArguments& arguments) {
    return services.at(TextAt(arguments, 0));
  });
  activity->Answer("getResources",
                   ObjectWith("getConfiguration",
                              ObjectWith("orientation", SystemManager::ORIENTATION_PORTRAIT)));
  activity_ = activity;
}

}  // namespace host
