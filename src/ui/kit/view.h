#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "ui/kit/style.h"

namespace guide {

// As the height of a strip: whatever its content needs.
inline constexpr float kFitContent = -1;

// An object of a layout that is being written. It is cheap to copy and not meant to be kept.
class View {
 public:
  View(Node& node) : rect_(&Rect::Of(node)) {}
  template <std::derived_from<Component> T>
  View(T& component) : View(component.node()) {}

  Node& node() const { return rect_->node(); }
  Rect& rect() const { return *rect_; }
  View Parent() const { return *Handle(node().parent()); }
  // By name or path.
  View Child(std::string_view path) const { return *Handle(node().Find(path)); }

  // These add a child and return it.
  View Box(std::string name = "Box") const { return node().AddChild(std::move(name)); }
  View Row(float gap = 0, Insets padding = {}) const { return Box("Row").AsRow(gap, padding); }
  View Column(float gap = 0, Insets padding = {}) const {
    return Box("Column").AsColumn(gap, padding);
  }
  View Label(std::string text, const TextStyle& style = kBody) const;
  View Icon(std::string_view name, float size = kIconSize, Color color = kInk) const;
  // An image that shows nothing until it has a texture or a placeholder colour.
  View Picture(Image::Fit fit = Image::Fit::kCover) const;
  // Empty room in a row or column: so long, or all that is left.
  View Space(float length) const { return Box("Space").Size(length, length); }
  View Spring() const { return Box("Space").Grow(); }
  // A hidden child to Clone. `build` runs again for each copy, so it must bind only the copy's own
  // components; bind the screen's field to what this returns.
  View Template(std::string name, std::function<void(View)> build) const;

  // The rest change this object and return it. Within a parent that is no row or column:
  View Fill(Insets insets = {}) const;
  // A strip along an edge, `margin` from the sides and from that edge.
  View Top(float height, Vec2 margin = {0, 0}) const { return Strip(1, height, margin); }
  View Bottom(float height, Vec2 margin = {0, 0}) const { return Strip(0, height, margin); }
  // At a point of the parent, (0, 0) being its lower left; give the size first.
  View Pin(Vec2 point, Vec2 offset = {0, 0}) const;
  View FitHeight() const { return With<ContentFitter>(); }
  View FitBoth() const { return With<ContentFitter>(FitterSettings{.width = true}); }

  // Within any parent:
  View Width(float width) const { return Length(0, width); }
  View Height(float height) const { return Length(1, height); }
  View Size(float width, float height) const { return Width(width).Height(height); }
  // The height follows the width; width over height.
  View Aspect(float aspect) const { return With<AspectFitter>(AspectSettings{.aspect = aspect}); }

  // Within a row or column:
  View MinWidth(float width) const;
  View MinHeight(float height) const;
  View Grow(float share = 1) const;
  // Takes it out of the flow, to be placed by Fill, Top, Bottom or Pin.
  View Floating() const;

  // A row centres its children across; a column stretches those without a width of their own.
  View AsRow(float gap = 0, Insets padding = {}) const;
  View AsColumn(float gap = 0, Insets padding = {}) const;
  View Gap(float gap) const;
  View Pad(Insets padding) const;
  View Across(Align align) const;
  View Along(Align align) const;

  // A background stops touches unless told to pass them.
  View Background(Color color) const { return With<Image>(color); }
  View PassTouches() const;
  View Corners(float radius = kCorner) const;
  View Outline(float width = 1) const;
  View Shadow(float width = 16) const;
  // The colour of its text, icon or background; Themed follows the theme colour.
  View Tint(Color color) const;
  View Themed(float alpha = 1) const;
  View Centered() const;
  // A text ends in an ellipsis after so many lines.
  View Lines(int count) const;
  View Clip() const;
  // Sets the alpha of its canvas group, which is added if need be.
  View Alpha(float alpha) const;
  View Hidden() const;
  View Named(std::string name) const;

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return node().Add<T>(std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  View With(Args&&... args) const {
    Add<T>(std::forward<Args>(args)...);
    return *this;
  }
  template <class T>
  T& Get() const {
    return node().Require<T>();
  }
  // Points a field at this object or at its component of the field's type.
  template <class T>
  View Bind(Handle<T>& field) const {
    if constexpr (std::same_as<T, Node>) {
      field = node();
    } else {
      field = Get<T>();
    }
    return *this;
  }
  // Makes it a button unless it is a control already. A press darkens its background or, without
  // one, pales all of it.
  View AsButton() const;
  // `call` is a method of `owner` or a lambda.
  template <class Owner, class Call>
  View OnClick(Owner* owner, Call call) const {
    AsButton().template Get<Control>().on_click.Add(owner, std::move(call));
    return *this;
  }

 private:
  template <class T>
  T& GetOrAdd() const {
    T* found = node().Get<T>();
    return found ? *found : Add<T>();
  }
  View Strip(float edge, float height, Vec2 margin) const;
  View Length(int axis, float length) const;

  Rect* rect_;
};

}  // namespace guide
