#pragma once

#include "engine/widgets/widget.h"

namespace engine {

// A widget that is told what to do by a plain record:  element.Edit().min.y = 44;
template <class Settings>
class Configured : public SizedWidget {
 public:
  explicit Configured(Settings settings = {}) : settings_(settings) {}

  const Settings& settings() const { return settings_; }
  Settings& Edit() {
    rect().InvalidateLayout();
    return settings_;
  }

 private:
  Settings settings_;
};

// A length below 0 is not set.
struct ElementSettings {
  Vec2 min{-1};
  Vec2 preferred{-1};
  // Above 0, it takes this share of the room that its siblings leave along the stack.
  float grow = 0;
  // The parent's layout leaves it to its anchors.
  bool ignored = false;
};

// Overrules the size that an object would ask of its parent's layout.
class LayoutElement : public Configured<ElementSettings> {
 public:
  using Configured::Configured;
  float Overrule(int axis, float length) const override;
};

enum class Axis { kHorizontal, kVertical };
enum class Align { kStart, kCenter, kEnd, kStretch };

// How much of the spare room lies before something aligned so, from 0 to 1.
float ShareBefore(Align align);

struct StackSettings {
  Axis axis = Axis::kVertical;
  float spacing = 0;
  Insets padding;
  // Stretching centres a child that has a preferred length of its own.
  Align across = Align::kStretch;
  Align along = Align::kStart;
};

// Puts the active children in a row from the left or a column from the top.
class StackLayout : public Configured<StackSettings> {
 public:
  using Configured::Configured;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  bool IsLayout() const override { return true; }
  void Arrange() override;

 private:
  struct Slot;
  std::vector<Slot> Slots() const;
  std::vector<Slot> SlotsForWidth(float width) const;
  float Extent(const std::vector<Slot>& slots, int axis) const;
  void Fit(std::vector<Slot>& slots, int axis, float length) const;
  int main_axis() const { return static_cast<int>(settings().axis); }
};

struct GridSettings {
  Vec2 cell_size{100};
  Vec2 spacing{0};
  Insets padding;
  // 0 gives as many as fit.
  int columns = 0;
};

// Puts the active children in equal cells, row by row.
class GridLayout : public Configured<GridSettings> {
 public:
  using Configured::Configured;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  bool IsLayout() const override { return true; }
  void Arrange() override;

 private:
  int Columns(float width) const;
  Vec2 Extent(int columns, int rows) const;
};

struct FitterSettings {
  bool width = false;
  bool height = true;
};

// Gives an object that no layout places its preferred size.
class ContentFitter : public Configured<FitterSettings> {
 public:
  using Configured::Configured;
  void FitSelf() override;
};

struct AspectSettings {
  // In the last two the pivot decides which part is left over or cut off.
  enum class Mode { kHeightFromWidth, kInsideParent, kCoverParent };

  Mode mode = Mode::kHeightFromWidth;
  // Width over height.
  float aspect = 1;
};

// Keeps an object's shape. To keep only a picture's, see Image::fit.
class AspectFitter : public Configured<AspectSettings> {
 public:
  using Configured::Configured;
  float PreferredHeight(float width) const override;
  void FitSelf() override;
};

}  // namespace engine
