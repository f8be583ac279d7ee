#pragma once

#include "screens/detail/poi_detail_base.h"
#include "screens/detail/text_pages.h"

namespace guide {

// The detail view of a POI without audio: its texts are pages under its pictures.
class Screen12 : public PoiDetailBase, public TextPages {
 public:
  static inline Handle<Screen12> Instance;
  Handle<LayoutElement> PagersLE;
  Handle<UIAudioTranscriptPage> TextOnlyPageTemplate;
  // Never set: the text pager starts with the picture pager's first build.
  bool TextPagerInitialized = false;
  Handle<ScrollView> FullscreenScroller;
  Handle<Node> ImageSection;
  // The page whose height the pager takes.
  Handle<Rect> CurrentPageRT;

  void OnTextPageChanged(int page) override;
  void CorrectPagerLayout(int page);
  void UpdatePagerLayout();
  std::string ProcessMatch(std::string_view text) const override;

  void SetThemeColor(Color C) override;
  void SetCurrentPOI(PoiPtr POI) override;
  void OnAwake() override;
  void OnUpdate() override;
  void OnBeginOpening() override { FullscreenScroller->SetVerticalPosition(1); }
  void OnEnableEvent() override;
  void OnDisableEvent() override;
};

}  // namespace guide
