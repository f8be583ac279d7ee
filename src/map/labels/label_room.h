#pragma once

#include <algorithm>
#include <vector>

#include "core/guide.h"
#include "engine/render/drawable.h"

namespace guide {

class ZoneLabel;

// Boxes on screen filed by the cells of a coarse grid, so that a box is tested only against those
// near it and a frame's cost grows with the labels rather than with their square.
class ScreenBoxes {
 public:
  // Who put a box there: a gallery's place in the registry's order, or none for what every
  // caption keeps clear of.
  static constexpr int kEveryone = -1;

  void Clear(Vec2 screen);
  void Add(const Box2& box, int owner = kEveryone);
  // Whether a box whose owner `counts` overlaps `box`.
  template <class Counts>
  bool AnyOverlapping(const Box2& box, const Counts& counts) const {
    bool found = false;
    ForCells(*this, box, [&](const std::vector<int>& cell) {
      for (const int index : cell) {
        const Entry& entry = entries_[index];
        if (Overlap(entry.box, box) && counts(entry.owner)) return found = true;
      }
      return false;
    });
    return found;
  }

 private:
  struct Entry {
    Box2 box;
    int owner;
  };
  static bool Overlap(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  // Stops when `visit` answers true. Boxes beyond the screen share its outermost cells.
  template <class Self, class Visit>
  static void ForCells(Self& self, const Box2& box, const Visit& visit) {
    const Span span = self.SpanOf(box);
    for (int y = span.rows.first; y <= span.rows.second; ++y) {
      for (int x = span.columns.first; x <= span.columns.second; ++x) {
        if (visit(self.cells_[y * self.columns_ + x])) return;
      }
    }
  }
  // The first and last cells that a box touches, each way.
  struct Span {
    std::pair<int, int> columns, rows;
  };
  Span SpanOf(const Box2& box) const;
  static int Cell(float at);

  int columns_ = 0, rows_ = 0;
  std::vector<std::vector<int>> cells_;
  std::vector<Entry> entries_;
};

// What a gallery's label keeps clear of on screen, in pixels from the lower left: the map's own
// buttons and hint, the markers of the visitor, the works nearby and the amenities, and the other
// galleries' labels.
struct LabelObstacles {
  // A gallery's label as it stands, in the order of the registry.
  struct Gallery {
    const ZoneLabel* label = nullptr;
    std::optional<Box2> bubble, caption;
  };

  // A gallery's bubble and caption are filed under twice its place, and twice plus one.
  static int BubbleOwner(int place) { return 2 * place; }
  static int CaptionOwner(int place) { return 2 * place + 1; }
  // The place of the label among `galleries`, none when it is not shown.
  std::optional<int> PlaceOf(const ZoneLabel& label) const;

  std::vector<Box2> controls, markers;
  std::vector<Gallery> galleries;
  // All of the above.
  ScreenBoxes boxes;
};

// The map's own buttons and hint.
const std::vector<Box2>& ControlsOnScreen();
const LabelObstacles& ObstaclesOnScreen();
// Whether the visitor's fingers have left the map alone for a moment. A map that follows the
// visitor or ends a flight is never still, and counts as left alone.
bool HandsOffTheMap();
// Where a point of the scene falls on screen, in pixels from the lower left, and the size there of
// a scene unit in pixels: the main camera's matrices taken once a frame, for labels by the hundred.
struct ScreenPoint {
  Vec2 at;
  float pixels_per_unit;
};
ScreenPoint OnScreenThisFrame(Vec3 point);
// The same matrices: where a point falls on screen, in pixels from the lower left, and its depth
// in front of the camera, as the camera's own WorldToScreenPoint gives them.
Vec3 WorldToScreenThisFrame(Vec3 point);
// The screen box of what is drawn, none where it lies behind the camera.
std::optional<Box2> DrawnOnScreen(const Drawable& drawn);
// Of what the object and its children draw.
std::optional<Box2> DrawnOnScreen(Node& object);
bool OverlapsAny(const Box2& box, const std::vector<Box2>& others);

}  // namespace guide
