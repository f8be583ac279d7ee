#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "model/guide_records.h"

namespace guide {

class Screen2;

// The title of every POI's own track, which comes before those of its cards.
inline constexpr char kIntroductionTitle[] = "Introduction";

// A row of the track sheet. It moves between its place in the raised list and the lowered stack.
class UITrackListToggle : public Component {
 public:
  Handle<Rect> RT;
  Handle<Toggle> MyToggle;
  Handle<Image> HeardImage;
  Handle<Text> Label_t, TrackIndexLabel_t;
  Vec2 OriginalPosition{0};
  int OriginalSiblingIndex = 0;
  bool Moving = false;
  Seconds MoveDuration = 0, MoveTime = 0;
  Vec2 MoveStart{0}, MoveTarget{0};
  // When the move ends.
  bool RestoreSiblingIndex = false;
  int Index = 0;
  Handle<Screen2> S2;
  CardPtr Card;
  PoiPtr PointOfInterest;
  bool UsePOI = false;

  void PopulateToggleFromPOI(PoiPtr POI, int index, int count);
  void PopulateToggleFromCard(CardPtr card, int index, int count);
  // Empty when the track has none.
  std::string AudioPath() const;
  void SetColors(Color background, Color text);
  void SetHeard(bool heard) { HeardImage->node().SetActive(heard); }
  void ShowIndex(bool shown) { TrackIndexLabel_t->node().SetActive(shown); }
  void ToggleClicked();
  void Enable() { node().SetActive(true); }
  void Disable() { node().SetActive(false); }

  void StoreOriginalData() { SetOriginalData(RT->anchored_position(), node().sibling_index()); }
  void SetOriginalData(Vec2 position, int siblingIndex);
  Vec2 GetOriginalPosition() const { return OriginalPosition; }
  void MatchPosition(const UITrackListToggle& row);
  // `changeSibling` puts the row on top of the stack, or back into its order in the list.
  void ManuallyToggle(bool changeSibling);
  void MoveTo(const UITrackListToggle& row, Seconds duration, bool changeSibling);
  void MoveToOriginalPosition(Seconds duration, bool changeSibling);
  void RestoreSiblingOrder();

 protected:
  void Update() override;

 private:
  void Populate(std::string title, int index, int count);
  void BeginMove(Vec2 target, Seconds duration);
};

}  // namespace guide
