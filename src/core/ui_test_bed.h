#pragma once

#include "core/guide_starter.h"

namespace guide {

// Starts the screens without the map. The P key opens a random POI.
class MobileUITestBed : public GuideStarter {
 public:
  // Depth first, the introduction included.
  std::vector<PoiPtr> PointsOfInterest;

  static bool MobileInterfaceHasIntroContent(const GuidePtr& /*MI*/) { return true; }

 protected:
  void Start() override { StartContentCheck(); }
  void Update() override;
  void OnGuideArrived(Color theme) override;

 private:
  void CollectPois(const QvxZone& zone);
};

// A record with a field of each common kind, for trying things out.
struct TestClass {
  std::string myString;
  Handle<Node> go;
  std::string go_id;
  Vec3 somePosition{0};
  Color color;
  std::vector<int> myArray{2, 43, 12};
};

// A component that does nothing.
class TestCompression : public Component {};

}  // namespace guide
