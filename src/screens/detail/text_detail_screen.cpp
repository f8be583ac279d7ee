/*
 * Shows a POI without audio as pages of text under its pictures, in one view that scrolls as a
 * whole. SetCurrentPOI() loads the pictures and builds the pages. Each page change selects the
 * rect whose height OnUpdate() then copies to the pager.
 */
#include "screens/detail/text_detail_screen.h"

#include "screens/detail/track_sheet.h"

namespace guide {
namespace {

constexpr float kRoomUnderText = 20;
constexpr float kHeightTolerance = 1;

}  // namespace

void Screen12::OnAwake() {
  Instance = this;
  PoiDetailBase::OnAwake();
}

void Screen12::SetThemeColor(Color C) {
  PoiDetailBase::SetThemeColor(C);
  TintPageButtons(C);
}

void Screen12::OnEnableEvent() {
  PoiDetailBase::OnEnableEvent();
  TextPager->OnPageChanged.Add(this, &Screen12::OnTextPageChanged);
}

// Undoes the subscription of OnEnableEvent(), so that enabling the view again does not handle each
// page change twice.
void Screen12::OnDisableEvent() {
  PoiDetailBase::OnDisableEvent();
  TextPager->OnPageChanged.RemoveAll(this);
}

void Screen12::SetCurrentPOI(PoiPtr POI) {
  ++Key;
  const bool shown_already = IsCurrent(POI);
  CurrentPOI = POI;
  ShowHeading(POI);
  // The text pages are still those of this POI, so only the pictures may need loading.
  if (shown_already) return ShowKeptImages();
  MakeCaretButtonInteractable();
  S2->ResetClip();
  ImageSection->SetActive(!POI->images.empty());
  LoadImages();
  S2->SelectedTrack = 0;
  BuildPages(*POI, *TextOnlyPageTemplate);
}

void Screen12::OnTextPageChanged(int page) {
  if (!CurrentPOI) return;
  CorrectPagerLayout(page);
  TextPages::OnTextPageChanged(page);
}

void Screen12::CorrectPagerLayout(int page) {
  // An index outside the pages leaves the former rect in place.
  if (page >= 0 && page < std::ssize(Pages)) CurrentPageRT = Rect::Of(Pages[page]->node());
}

void Screen12::OnUpdate() {
  UpdatePagerLayout();
  PoiDetailBase::OnUpdate();
}

void Screen12::UpdatePagerLayout() {
  if (!CurrentPageRT) return;
  const float height = CurrentPageRT->height() + kRoomUnderText;
  // Avoids an edit of the layout in each frame. A page 300 high needs 320; if the pager has 320.5
  // already, it stays.
  if (std::abs(height - PagersLE->settings().min.y) <= kHeightTolerance) return;
  ElementSettings& size = PagersLE->Edit();
  size.min.y = size.preferred.y = height;
}

std::string Screen12::ProcessMatch(std::string_view text) const {
  LogError("ProcessMatch::{}", text);
  return TextPages::ProcessMatch(text);
}

}  // namespace guide
