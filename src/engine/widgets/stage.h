#pragma once

#include <span>

#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"

namespace engine {

// An enabled widget of a shown canvas, and how it stands on the screen.
struct StagedWidget : Inherited {
  Widget* widget = nullptr;

  // The part of its rectangle's screen box that is not clipped away.
  Box2 VisibleBox() const { return placement.Around(widget->rect().bounds()).Intersection(clip); }
  bool Contains(Vec2 pixel) const;
};

// The topmost of the widgets that stops a touch at a point.
Widget* WidgetAt(std::span<const StagedWidget> widgets, Vec2 pixel);

// The scene's canvases. It offers their widgets to the renderer and to the input.
class Stage : public SceneSystem {
 public:
  static Stage& Get() { return Scene::System<Stage>(); }
  Stage();

  void Add(Canvas& canvas);
  // Back to front, laid out. Transparent objects and rows outside their clip are left out.
  std::vector<StagedWidget> Widgets() const;

 private:
  std::vector<Handle<Canvas>> canvases_;
};

}  // namespace engine
