#pragma once

#include "core/guide.h"

namespace guide {

// What the map adds while ExploreLogic::DEBUG_MODE is set: loaders and five buttons.
class DeveloperAids : public Component {
 public:
  // Moves each POI label onto the object that is tagged "POI" and named by its id.
  void LoadPois();
  // Adds a node per amenity, and links those that share a shaft.
  void BuildWayfindingNodes();

 protected:
  void Start() override;
  void Update() override;

 private:
  void BuildButtons(Node& root);

  Handle<Node> stop_button_, resume_button_;
};

}  // namespace guide
