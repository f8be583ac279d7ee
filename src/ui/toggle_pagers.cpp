/*
 * Fills rows with one toggle per floor or page and turns their changes into events. ToggleRow
 * makes the copies and routes each change to OnToggled with its index; the floor pager also
 * colours the toggles and drops repeated picks.
 */
#include "ui/toggle_pagers.h"

#include "engine/widgets/text.h"

namespace guide {
namespace {

constexpr Color kUnselected{0.5f, 0.5f, 0.5f, 1};

Text& LabelOf(const Toggle& toggle) { return *Handle(toggle.node().GetInChildren<Text>()); }

}  // namespace

// The first child is kept. The rest must go at once, since the loop waits for the child count to
// fall.
void ToggleRow::Rebuild(int count) {
  while (node().child_count() > 1) DestroyImmediate(&node().child(1));
  toggles.clear();
  for (int index = 0; index < count; ++index) {
    auto& toggle = Clone(*toggleTemplate, &node()).Require<Toggle>();
    // Switched off before the listener is added, so the setup itself is not reported.
    toggle.SetOn(false);
    toggle.SetGroup(&node().Require<ToggleGroup>());
    toggle.on_value_changed.Add(this, [this, index](bool on) { OnToggled(index, on); });
    toggles.emplace_back(toggle);
  }
}

bool ToggleRow::TurnOn(int index) {
  if (index < 0 || index >= std::ssize(toggles)) return false;
  toggles[index]->SetOn(true);
  return true;
}

void UIFloorPager::SetFloors(std::vector<FloorPtr> floorlist) {
  // No floor has index -1, so the first pick is reported even when it is index 0.
  _selectedIndex = -1;
  _floors = std::move(floorlist);
  std::ranges::stable_sort(_floors, std::greater(), &QvxFloor::position);
  Rebuild(std::ssize(_floors));
  for (size_t i = 0; i < _floors.size(); ++i) {
    // Positions count from zero: floors at 0, 1 and 2 are labelled 3, 2, 1 from the first toggle
    // on.
    LabelOf(*toggles[i]).SetText(std::to_string(_floors[i]->position + 1));
    toggles[i]->mark()->color = kUnselected;
  }
}

void UIFloorPager::OnToggled(int index, bool isOn) {
  const Handle<Toggle> toggle = toggles[index];
  if (!isOn) LabelOf(*toggle).color = kBlack;
  if (!isOn || std::exchange(_selectedIndex, index) == index) return;
  onFloorSelected(_floors[index]);
  // A listener may have rebuilt the row, which destroys this toggle.
  if (!toggle) return;
  toggle->mark()->color = selectedColor;
  LabelOf(*toggle).color = kWhite;
}

void UIFloorPager::SetSelectedIndex(int value) {
  if (TurnOn(value)) node().Require<ToggleGroup>().allow_switch_off = false;
  _selectedIndex = value;
}

void UIFloorPager::deselectAll() {
  for (Toggle* toggle : toggles) {
    // The group has to allow an empty selection before its toggles are switched off.
    node().Require<ToggleGroup>().allow_switch_off = true;
    LabelOf(*toggle).color = kBlack;
    toggle->SetOn(false);
  }
}

void UIFloorPager::enableToggles(bool enabled) {
  for (Toggle* toggle : toggles) toggle->SetInteractable(enabled);
}

void UIPagerScript::SetSelectedIndex(int value) {
  TurnOn(value);
  _selectedIndex = value;
}

void UIPagerScript::OnToggled(int index, bool isOn) {
  if (isOn) onPageSelected(index);
}

}  // namespace guide
