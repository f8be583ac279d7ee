/*
 * Sizes and places rectangles: stacks and grids arrange their children, while the two fitters
 * resize their own object. A stack works on temporary slots: it collects preferred widths, fits
 * them to the room, asks for heights at those widths, fits the heights and only then places the
 * children. The preferred sizes come from the same steps, so measuring and arranging agree. The
 * fitters stand back when a parent's layout already places the object, as both would otherwise set
 * its size.
 */
#include "engine/widgets/layout.h"

namespace engine {
namespace {

ElementSettings ElementOf(const Rect& rect) {
  const auto* element = rect.node().Get<LayoutElement>();
  return element && element->enabled() ? element->settings() : ElementSettings{};
}

bool IsPlacedByParent(const Rect& rect) {
  return rect.parent() && rect.parent()->ArrangesChildren() && !ElementOf(rect).ignored;
}

// Works on a copy of the child list, so leaving out inactive and ignored children does not disturb
// the parent's own list.
std::vector<Rect*> PlacedChildren(const Rect& rect) {
  std::vector<Rect*> placed = rect.children();
  std::erase_if(placed, [](const Rect* child) {
    return !child->node().active_self() || ElementOf(*child).ignored;
  });
  return placed;
}

}  // namespace

float ShareBefore(Align align) {
  if (align == Align::kStart) return 0;
  return align == Align::kEnd ? 1 : 0.5f;
}

// A preferred length of 0 counts as set; only a negative one lets the given length through. The
// minimum wins over both: preferred 50 with minimum 60 gives 60.
float LayoutElement::Overrule(int axis, float length) const {
  const float preferred = settings().preferred[axis];
  return std::max(preferred >= 0 ? preferred : length, settings().min[axis]);
}

struct StackLayout::Slot {
  Rect* rect;
  ElementSettings element;
  Vec2 size;
};

// The children at their preferred widths.
std::vector<StackLayout::Slot> StackLayout::Slots() const {
  std::vector<Slot> slots;
  for (Rect* child : PlacedChildren(rect())) {
    slots.push_back({child, ElementOf(*child), {child->PreferredWidth(), 0}});
  }
  return slots;
}

// The children at the widths that they get, and at their preferred heights for those.
std::vector<StackLayout::Slot> StackLayout::SlotsForWidth(float width) const {
  std::vector<Slot> slots = Slots();
  // Widths must be final before heights are asked for, because wrapped text grows taller as it
  // gets narrower.
  Fit(slots, 0, width);
  for (Slot& slot : slots) slot.size.y = slot.rect->PreferredHeight(slot.size.x);
  return slots;
}

float StackLayout::Extent(const std::vector<Slot>& slots, int axis) const {
  float sum = 0, largest = 0;
  for (const Slot& slot : slots) {
    // Spacing goes before every slot but the first, so three slots of 50 with spacing 10 take 170,
    // plus padding. With no slots, only the padding is left.
    sum += slot.size[axis] + (&slot == &slots.front() ? 0 : settings().spacing);
    largest = std::max(largest, slot.size[axis]);
  }
  return (axis == main_axis() ? sum : largest) + settings().padding.total()[axis];
}

// Across the stack, each free slot is fitted on its own; along it, the slots share what is spare
// or missing. Slots with a preferred length keep it, unless they grow. No slot goes below its
// minimum or below 0, so the result can still be longer than the room.
void StackLayout::Fit(std::vector<Slot>& slots, int axis, float length) const {
  const auto resize = [axis](Slot& slot, float wanted) {
    slot.size[axis] = std::max({wanted, slot.element.min[axis], 0.0f});
  };
  const auto is_free = [axis](const Slot& slot) { return slot.element.preferred[axis] < 0; };
  if (axis != main_axis()) {
    const float room = length - settings().padding.total()[axis];
    const bool stretch = settings().across == Align::kStretch;
    for (Slot& slot : slots) {
      if (is_free(slot)) resize(slot, stretch ? room : std::min(room, slot.size[axis]));
    }
    return;
  }
  float shares = 0, free_length = 0;
  for (Slot& slot : slots) {
    // Growing slots drop to their minimum first, so that their content does not skew the shares.
    // In a row of 300 with a fixed slot of 100, two slots that grow by 1 get 100 each, whatever
    // their texts.
    if (slot.element.grow > 0 && is_free(slot)) resize(slot, 0);
    shares += slot.element.grow;
    if (is_free(slot)) free_length += slot.size[axis];
  }
  const float spare = length - Extent(slots, axis);
  for (Slot& slot : slots) {
    if (spare > 0 && shares > 0) {
      resize(slot, slot.size[axis] + spare * slot.element.grow / shares);
    } else if (spare < 0 && axis == 0 && free_length > 0 && is_free(slot)) {
      // Texts give way in a row that is too narrow; a column that is too short overflows.
      resize(slot, slot.size[axis] * (1 + spare / free_length));
    }
  }
}

float StackLayout::PreferredWidth() const { return Extent(Slots(), 0); }

float StackLayout::PreferredHeight(float width) const { return Extent(SlotsForWidth(width), 1); }

void StackLayout::Arrange() {
  const int along = main_axis(), across = 1 - along;
  const Vec2 size = rect().size();
  std::vector<Slot> slots = SlotsForWidth(size.x);
  Fit(slots, 1, size.y);
  const float room_across = (size - settings().padding.total())[across];
  Vec2 pen{settings().padding.left, settings().padding.top};
  pen[along] += (size[along] - Extent(slots, along)) * ShareBefore(settings().along);
  for (const Slot& slot : slots) {
    Vec2 corner = pen;
    // A stretched slot fills the room and leaves nothing to share out, whereas a preferred width
    // of 60 in a room of 100 starts 20 in.
    corner[across] += (room_across - slot.size[across]) * ShareBefore(settings().across);
    slot.rect->Place(corner, slot.size);
    pen[along] += slot.size[along] + settings().spacing;
  }
}

int GridLayout::Columns(float width) const {
  constexpr float kRoundingSlack = 0.01f;
  const GridSettings& grid = settings();
  if (grid.columns > 0) return grid.columns;
  // The last column has no spacing after it, so one spacing is added to the room. Cells of 100
  // with spacing 10 in a width of 320 give 330 / 110, or 3 columns; the slack keeps rounding from
  // making that 2.
  const float room = width - grid.padding.total().x + grid.spacing.x + kRoundingSlack;
  return std::max(1, static_cast<int>(room / std::max(1.0f, grid.cell_size.x + grid.spacing.x)));
}

Vec2 GridLayout::Extent(int columns, int rows) const {
  const GridSettings& grid = settings();
  const Vec2 cells = Vec2(columns, rows) * (grid.cell_size + grid.spacing) - grid.spacing;
  return glm::max(cells, 0.0f) + grid.padding.total();
}

float GridLayout::PreferredWidth() const { return Extent(Columns(0), 1).x; }

float GridLayout::PreferredHeight(float width) const {
  const int columns = Columns(width);
  // Rounds up: 7 children in 3 columns need 3 rows. No children give 0 rows, and Extent then
  // returns just the padding.
  return Extent(columns, (std::ssize(PlacedChildren(rect())) + columns - 1) / columns).y;
}

void GridLayout::Arrange() {
  const GridSettings& grid = settings();
  const int columns = Columns(rect().width());
  const Vec2 origin{grid.padding.left, grid.padding.top};
  int index = 0;
  for (Rect* child : PlacedChildren(rect())) {
    const Vec2 cell(index % columns, index / columns);
    child->Place(origin + cell * (grid.cell_size + grid.spacing), grid.cell_size);
    ++index;
  }
}

void ContentFitter::FitSelf() {
  if (IsPlacedByParent(rect())) return;
  const float width = settings().width ? rect().PreferredWidth() : rect().width();
  rect().SetSize({width, settings().height ? rect().PreferredHeight(width) : rect().height()});
}

float AspectFitter::PreferredHeight(float width) const {
  const auto [mode, aspect] = settings();
  return mode == AspectSettings::Mode::kHeightFromWidth && aspect > 0 ? width / aspect : 0;
}

void AspectFitter::FitSelf() {
  const auto [mode, aspect] = settings();
  // Written as a negation so that an aspect that is not a number is turned away too, before the
  // division below.
  if (!(aspect > 0) || IsPlacedByParent(rect())) return;
  float width = rect().width();
  if (mode != AspectSettings::Mode::kHeightFromWidth && rect().parent()) {
    const Vec2 room = rect().parent()->size();
    const float by_height = room.y * aspect;
    // In a parent of 400 by 300, an aspect of 2 gives a by_height of 600: kInsideParent picks 400
    // by 200, kCoverParent 600 by 300.
    width = mode == AspectSettings::Mode::kInsideParent ? std::min(room.x, by_height)
                                                        : std::max(room.x, by_height);
    rect().Fill();
  }
  rect().SetSize({width, width / aspect});
}

}  // namespace engine
