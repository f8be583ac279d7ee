#pragma once

#include "core/guide_starter.h"
#include "core/text_cleaner.h"
#include "device/beacon_readings.h"
#include "model/geo.h"

namespace engine {
class Control;
class Slider;
}  // namespace engine

namespace guide {

// A component that can show its texts in another language.
class ITranslatable {
 public:
  virtual ~ITranslatable() = default;

  std::string selectedLanguage;
};

// Starts the app, and hands each guide to the index, the screens and location services. It sits on
// the object tagged "MasterClass", which also receives the beacon plugin's readings.
class MenuController : public GuideStarter, public BeaconReadings {
 public:
  static inline Handle<MenuController> Instance;

  void StartApplication() { StartApplication_Mobile(); }
  void StartApplication_Mobile();
  static std::string ClenseText(std::string_view In) { return guide::ClenseText(In); }

  Routine clearBeaconInfo();
  // "major,minor,distance".
  void addOrRenewNearby(std::string_view beacon) { Merge(beacon, Time::UnixSeconds()); }
  std::vector<PoiPtr> getClosestPOIs();
  bool isUserInZone(const QvxZone& z) const;
  static std::vector<Vec2> createZonePolygon(std::span<const QvxLatLng> Points) {
    return LatLonPolygon(Points);
  }
  static bool IsPointInPolygon4(std::span<const Vec2> polygon, Vec2 testPoint) {
    return guide::IsPointInPolygon4(polygon, testPoint);
  }

  // For a scene's own controls to bind to.
  void MakeButtonInteractable(Control& button);
  void MakeButtonNonInteractable(Control& button);
  void MakeButtonsInteractableInGOBJ(Node& object);
  void MakeButtonsNonInteractableInGOBJ(Node& object);
  void ChangeSliderValue(Slider& slider, int value);
  void ExitTheApplication() { Scene::Current().RequestQuit(); }
  void ChangeFontSize(int buttonFontNumber) { fontSize = buttonFontNumber; }
  void LoadingModel(bool, float) {}
  void LoadedInterface(const GuidePtr&) {}
  // Sends `fontSize` to every component of both canvases.
  void ResizableTexts();
  void popView();
  void changedLanguage(const std::string& language_code);

  int fontSize = 1;
  std::string languageSelected = "en";
  std::shared_ptr<KioskInterface> kisokInterface;
  std::vector<Handle<Node>> viewStack;
  Handle<Node> languageAndTextControls, restartButton, mapControls;
  Handle<Component> touchManager;
  // When the app last went to the background, in seconds since 1970.
  int64_t epochTime = 0;

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnGuideArrived(Color theme) override;

 private:
  void BroadcastFontSize();
};

}  // namespace guide
