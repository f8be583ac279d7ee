#pragma once

#include "common/dice.h"
#include "model/scene_node.h"
#include "paint/canvas.h"

namespace sample {

// Grounds being laid out: marks on the lawn, and things that stand on it.
class Landscape {
 public:
  Landscape();

  void AddGravel(const Path& area);
  void AddWalk(const Path& line, float width);
  void AddLawn(const Path& area);
  // A bed of flowers inside a low clipped hedge.
  void AddBed(const Rect& bed, Color flowers);
  void AddTree(Vec2 at, float height);
  void AddYew(Vec2 at, float height);
  // Plants up to `count` trees inside `area`, wherever there is room and `open` allows it.
  void AddWood(const Rect& area, int count, const std::function<bool(Vec2)>& open);
  // For what is built elsewhere but throws its shadow here.
  void AddShadowOf(const Mesh& mesh, Vec3 at = Vec3(0)) { other_casters_.Add(mesh, at); }

  Mesh& scenery() { return scenery_; }

  // The node "OutsideGrounds".
  SceneNode Build();

 private:
  struct Walk {
    Path line;
    float width;
  };

  Canvas PaintGround(const Rect& frame, int pixels, const Mesh& casters) const;

  Dice dice_;
  std::vector<Path> gravel_;
  std::vector<Walk> walks_;
  std::vector<Path> lawns_;
  std::vector<std::pair<Rect, Color>> beds_;
  Path trees_;
  Mesh scenery_;
  Mesh other_casters_;
};

}  // namespace sample
