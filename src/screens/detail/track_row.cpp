/*
 * Fills and moves a single row of the track list. A row stands for the POI's introduction or for a
 * card, and UsePOI tells which. The sheet gives it an original place, can send it to another row's
 * place and back, and Update() carries out the move frame by frame. RestoreSiblingIndex carries
 * the wish to return to the original drawing order until the move ends.
 */
#include "screens/detail/track_row.h"

#include "screens/detail/track_sheet.h"

namespace guide {
namespace {

// The rows are stacked before the sheet is quite down.
constexpr float kStackingShare = 0.75f;

}  // namespace

void UITrackListToggle::PopulateToggleFromPOI(PoiPtr POI, int index, int count) {
  UsePOI = true;
  PointOfInterest = std::move(POI);
  Populate(kIntroductionTitle, index, count);
}

void UITrackListToggle::PopulateToggleFromCard(CardPtr card, int index, int count) {
  UsePOI = false;
  Card = std::move(card);
  Populate(Card->FirstTitle(), index, count);
}

void UITrackListToggle::Populate(std::string title, int index, int count) {
  Index = index;
  Label_t->SetText(std::move(title));
  Label_t->color = kWhite;
  TrackIndexLabel_t->SetText(fmt::format("{}/{}", index + 1, count));
  ShowIndex(true);
  SetHeard(false);
}

// A record without audio gives an empty path.
std::string UITrackListToggle::AudioPath() const {
  return (UsePOI ? PointOfInterest->FirstTexts() : Card->FirstTexts()).audio.value_or("");
}

void UITrackListToggle::SetColors(Color background, Color text) {
  // The same colour goes to all three states, so that pressing the row does not change its look.
  MyToggle->SetColors({background, background, background});
  Label_t->color = TrackIndexLabel_t->color = text;
}

void UITrackListToggle::ToggleClicked() { S2->TrackButtonClicked(Index); }

void UITrackListToggle::SetOriginalData(Vec2 position, int siblingIndex) {
  OriginalPosition = position;
  OriginalSiblingIndex = siblingIndex;
}

void UITrackListToggle::MatchPosition(const UITrackListToggle& row) {
  // Ends a move in progress, which would otherwise pull the row away again in the next update.
  Moving = false;
  RT->SetAnchors(row.RT->anchor_min(), row.RT->anchor_max());
  RT->SetSize(row.RT->size());
  RT->SetAnchoredPosition(row.RT->anchored_position());
}

void UITrackListToggle::ManuallyToggle(bool changeSibling) {
  if (changeSibling) node().SetAsLastSibling();
  ShowIndex(true);
  RestoreSiblingIndex = changeSibling;
}

void UITrackListToggle::RestoreSiblingOrder() {
  node().SetSiblingIndex(OriginalSiblingIndex);
  RestoreSiblingIndex = false;
}

void UITrackListToggle::MoveTo(const UITrackListToggle& row, Seconds duration, bool changeSibling) {
  BeginMove(row.RT->anchored_position(), duration * kStackingShare);
  RestoreSiblingIndex = false;
  if (changeSibling) node().SetAsLastSibling();
}

void UITrackListToggle::MoveToOriginalPosition(Seconds duration, bool changeSibling) {
  Log("MoveToOriginalPosition::{}", duration);
  if (const Vec2 corner = RT->offset_max(); corner.x < 0) {
    Log("OffsetMax::{}", corner.x);
    RT->SetOffsetMax({0, corner.y});
  }
  // Comes after the correction of the right edge, because BeginMove() takes the current position
  // as its start.
  BeginMove(OriginalPosition, duration);
  RestoreSiblingIndex = changeSibling;
}

// Starts from wherever the row is, so a move can be turned round halfway without a jump.
void UITrackListToggle::BeginMove(Vec2 target, Seconds duration) {
  Moving = true;
  MoveTime = 0;
  MoveDuration = duration;
  MoveStart = RT->anchored_position();
  MoveTarget = target;
}

void UITrackListToggle::Update() {
  if (!Moving) return;
  MoveTime += Time::Delta();
  // 0.1 of 0.4 seconds gives 0.25, which the easing turns into about 0.44 of the way. A duration
  // of zero ends the move in the next update.
  const float progress = MoveTime / MoveDuration;
  Moving = progress < 1;
  RT->SetAnchoredPosition(Moving ? Lerp(MoveStart, MoveTarget, Eased(Ease::kOutQuad, progress))
                                 : MoveTarget);
  // Checked only in the frame that ends the move: if the sheet is not fully open by then, the row
  // keeps its place in the drawing order.
  if (!Moving && RestoreSiblingIndex && S2->FullyOpen) RestoreSiblingOrder();
}

}  // namespace guide
