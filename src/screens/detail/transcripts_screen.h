#pragma once

#include "screens/detail/text_pages.h"
#include "ui/ui_screen_manager.h"

namespace guide {

// The tracks' transcripts. It follows the selected track, and closing it selects the one read last.
class Screen5 : public UIScreen, public TextPages {
 public:
  static constexpr Seconds kFade = 0.2f;
  // The room under the pages for the previous and next buttons.
  static constexpr float kButtonRowHeight = 44;

  static inline Handle<Screen5> Instance;
  Handle<Rect> PagersContainer;
  Handle<UIAudioTranscriptPage> PageTemplate;
  // Never set: the pager is started afresh with every artwork.
  bool PagerInitialized = false;

  void CloseButtonClicked();
  void OnTrackListChanged(int index);

  void SetThemeColor(Color C) override { TintPageButtons(C); }
  void SetCurrentPOI(PoiPtr POI) override;
  void OnAwake() override;
  void OnBeginOpening() override;
  void OnCompleteClosing() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;
};

}  // namespace guide
