#pragma once

#include "core/guide.h"
#include "engine/widgets/toggle.h"
#include "model/guide_records.h"

namespace guide {

// A row of toggles copied from a template. Its object has a toggle group, and keeps its first
// child.
class ToggleRow : public Component {
 public:
  Handle<Node> toggleTemplate;
  std::vector<Handle<Toggle>> toggles;

  int selectedIndex() const { return _selectedIndex; }

 protected:
  void Rebuild(int count);
  // False when there is no such toggle.
  bool TurnOn(int index);
  virtual void OnToggled(int index, bool isOn) = 0;

  int _selectedIndex = 0;
};

// One toggle for each floor, the highest first. The template has a mark and a child "Label".
class UIFloorPager : public ToggleRow {
 public:
  using FloorPtr = std::shared_ptr<QvxFloor>;

  Color selectedColor;
  Event<FloorPtr> onFloorSelected;

  const std::vector<FloorPtr>& floors() const { return _floors; }
  void SetFloors(std::vector<FloorPtr> floorlist);
  void SetSelectedIndex(int value);
  // The index stays, so picking the same floor again is not reported.
  void deselectAll();
  void enableToggles(bool enabled);

 private:
  void OnToggled(int index, bool isOn) override;

  std::vector<FloorPtr> _floors;
};

// Page dots that report the page picked.
class UIPagerScript : public ToggleRow {
 public:
  Event<int> onPageSelected;

  int numberOfPages() const { return static_cast<int>(toggles.size()); }
  void SetNumberOfPages(int page_count) { Rebuild(page_count); }
  void SetSelectedIndex(int value);

 private:
  void OnToggled(int index, bool isOn) override;
};

}  // namespace guide
