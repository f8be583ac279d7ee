#pragma once

#include "core/guide.h"

namespace guide {

// Listens, while enabled, for the map being covered by a screen and uncovered again.
class MapCoverListener : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void HideAllMapIcons(bool) = 0;
  virtual void ShowAllMapIcons(bool) = 0;
};

// Stops the cameras from drawing a map that nobody can see.
class MapRootVisibilityManager : public MapCoverListener {
 public:
  static inline Handle<MapRootVisibilityManager> Instance;
  static inline bool& mapIsVis = SceneStatic(true);

 protected:
  void Awake() override;
  void HideAllMapIcons(bool) override;
  void ShowAllMapIcons(bool) override;
};

// Puts the labels under its object away while the map is covered.
class POIVisibilityManager : public MapCoverListener {
 public:
  std::vector<Handle<Node>> HiddenObjects;

 protected:
  void HideAllMapIcons(bool) override;
  void ShowAllMapIcons(bool) override;
};

}  // namespace guide
