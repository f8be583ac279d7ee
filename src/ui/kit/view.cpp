/*
 * Carries out the chained calls with which layouts are written. A View holds just a pointer to a
 * rectangle; the methods change that object's components, or add a child, and return a View for
 * the next call. Sizes and flow settings gather in one LayoutElement, added when first needed,
 * while row and column settings go to the StackLayout. Order matters where a call edits a
 * component that another adds, such as Corners after Background.
 */
#include "ui/kit/view.h"

#include "ui/kit/theme.h"

namespace guide {

View View::Label(std::string text, const TextStyle& style) const {
  return Box("Text").With<Text>(std::move(text), style);
}

View View::Icon(std::string_view name, float size, Color color) const {
  const View icon = Picture(Image::Fit::kInside).Named("Icon").Size(size, size).Tint(color);
  icon.Get<Image>().SetIcon(name);
  // Lets a touch on the icon reach the button that it lies on.
  return icon.PassTouches();
}

View View::Picture(Image::Fit fit) const {
  const View picture = Box("Picture");
  auto& image = picture.Add<Image>();
  image.fit = fit;
  image.placeholder = kClear;
  return picture;
}

View View::Template(std::string name, std::function<void(View)> build) const {
  // The copy is hidden before `build` runs, so its components are added to an inactive object.
  return node().AddChild(std::move(name),
                         [build = std::move(build)](Node& root) { build(View(root).Hidden()); });
}

// `edge` is 0 for the bottom and 1 for the top. Anchors and pivot lie on that edge and the width
// follows the parent: Top(48, {16, 8}) gives a size delta of (-32, 48) and a position of (0, -8).
View View::Strip(float edge, float height, Vec2 margin) const {
  rect_->SetAnchors({0, edge}, {1, edge});
  rect_->SetPivot({0.5f, edge});
  rect_->SetSizeDelta({-2 * margin.x, std::max(0.0f, height)});
  rect_->SetAnchoredPosition({0, edge == 0 ? margin.y : -margin.y});
  // kFitContent is -1, which was taken as 0 above; the fitter then sets the real height.
  return height == kFitContent ? FitHeight() : *this;
}

// Sets the length twice: as the preferred size, for a parent that lays out its children, and on
// the rectangle, for one that does not. Axis 0 is the width, 1 the height.
View View::Length(int axis, float length) const {
  GetOrAdd<LayoutElement>().Edit().preferred[axis] = length;
  Vec2 size = rect_->size();
  size[axis] = length;
  rect_->SetSize(size);
  return *this;
}

View View::AsRow(float gap, Insets padding) const {
  return With<StackLayout>(StackSettings{Axis::kHorizontal, gap, padding, Align::kCenter});
}

View View::AsColumn(float gap, Insets padding) const {
  return With<StackLayout>(StackSettings{Axis::kVertical, gap, padding});
}

View View::AsButton() const {
  if (node().Get<Control>()) return *this;
  Image* background = node().Get<Image>();
  // A background that is see-through or not solid counts as none here. The choice is made once, so
  // set the background before AsButton or OnClick.
  const bool shows_press = background && background->IsSolid() && background->color.a == 1;
  Add<Button>().SetTarget(shows_press ? background : nullptr);
  return *this;
}

View View::Fill(Insets insets) const {
  rect_->Fill(insets);
  return *this;
}

View View::Pin(Vec2 point, Vec2 offset) const {
  rect_->Pin(point, offset);
  return *this;
}

View View::MinWidth(float width) const {
  GetOrAdd<LayoutElement>().Edit().min.x = width;
  return *this;
}

View View::MinHeight(float height) const {
  GetOrAdd<LayoutElement>().Edit().min.y = height;
  return *this;
}

View View::Grow(float share) const {
  GetOrAdd<LayoutElement>().Edit().grow = share;
  return *this;
}

View View::Floating() const {
  // The size stays in the same LayoutElement; the parent's layout just passes over it.
  GetOrAdd<LayoutElement>().Edit().ignored = true;
  return *this;
}

// Gap, Pad, Across and Along edit the layout that AsRow or AsColumn added, so one of those comes
// earlier in the chain.
View View::Gap(float gap) const {
  Get<StackLayout>().Edit().spacing = gap;
  return *this;
}

View View::Pad(Insets padding) const {
  Get<StackLayout>().Edit().padding = padding;
  return *this;
}

View View::Across(Align align) const {
  Get<StackLayout>().Edit().across = align;
  return *this;
}

View View::Along(Align align) const {
  Get<StackLayout>().Edit().along = align;
  return *this;
}

View View::PassTouches() const {
  Get<Graphic>().takes_touches = false;
  return *this;
}

View View::Corners(float radius) const {
  Get<Image>().corner_radius = radius;
  return *this;
}

View View::Outline(float width) const {
  Get<Image>().outline = width;
  return *this;
}

View View::Shadow(float width) const {
  Get<Image>().shadow = width;
  return *this;
}

View View::Tint(Color color) const {
  Get<Graphic>().color = color;
  return *this;
}

View View::Themed(float alpha) const {
  // The graphic stays subscribed: a later Tint lasts until the next theme change paints over it.
  Theme::Get().Apply(Get<Graphic>(), alpha);
  return *this;
}

View View::Centered() const {
  Get<Text>().horizontal = Align::kCenter;
  return *this;
}

View View::Lines(int count) const {
  Get<Text>().SetMaxLines(count);
  return *this;
}

View View::Clip() const {
  rect_->clips_children = true;
  return *this;
}

View View::Alpha(float alpha) const {
  GetOrAdd<CanvasGroup>().alpha = alpha;
  return *this;
}

View View::Hidden() const {
  node().SetActive(false);
  return *this;
}

View View::Named(std::string name) const {
  node().SetName(std::move(name));
  return *this;
}

}  // namespace guide
