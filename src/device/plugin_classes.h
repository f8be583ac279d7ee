#pragma once

// The platform classes that the app calls and that a host has to provide.
namespace guide {

inline constexpr char kPositioningPlugin[] =
    "com.tarvelon.indooratlasplugin.IndoorAtlasLocationManager";
inline constexpr char kAudioPlugin[] = "com.tarvelon.nativeaudioplugin.NativeAudioPlugin";
inline constexpr char kAudioRoutingPlugin[] = "com.tarvelon.androidaudioplugin.AndroidAudioPlugin";
inline constexpr char kPermissionsPlugin[] =
    "com.tarvelon.nativepermissionsplugin.NativePermissions_Plugin";
inline constexpr char kBeaconPlugin[] = "com.tarvelon.BeaconRanger.BeaconRanger";
inline constexpr char kBuildVersionClass[] = "android/os/Build$VERSION";
inline constexpr char kTelephonyClass[] = "android.telephony.TelephonyManager";

}  // namespace guide
