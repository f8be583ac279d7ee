#pragma once

#include "core/guide.h"
#include "engine/widgets/scroll_view.h"

namespace guide {

// Makes the horizontal scroll view on its object snap to whole pages, the children of its content.
// The content must fill the view; the pages are hung from its top left.
class MobilePager : public Widget {
 public:
  // Optional: the parent of one toggle for each page, and two objects with a button.
  Handle<Node> Pagination, NextButton, PrevButton;
  // Per second.
  float transitionSpeed = 7.5f;
  bool MaintainAspectRatio = false;
  bool DoNotExpand = false;
  bool UseFastSwipe = true;
  int FastSwipeThreshold = 100;
  int StartingScreen = 1;
  // 0 stands for three times the pager's width.
  int PageStep = 0;
  bool UseEvents = false;
  // It reports the same page repeatedly, as on each frame at the end of a glide.
  Event<int> OnPageChanged;
  bool StartAutomatically = false;
  bool Started = false;
  bool fastSwipe = false;

  int CurrentPage() const { return _currentScreen; }
  int GetPageCount() const { return _screens; }

  // May be called again after the pages were rebuilt.
  void Begin();
  void NextScreen();
  void PreviousScreen();
  // The current page and the event follow near the end of the glide.
  void GoToScreen(int screenIndex);
  // Takes the page nearest to the content's position for the current one, and reports it.
  int CurrentScreen();
  void AddChild(Node& GO);
  // The page becomes a top object; it is not destroyed.
  void RemoveChild(int index, Handle<Node>& ChildRemoved);
  // Leaves it empty, until it has new pages and is begun again.
  void DestroyPages();

  void OnBeginDrag(const Pointer& eventData) override;
  void OnEndDrag(const Pointer& eventData) override;
  void OnDrag(const Pointer& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void TakeScrollView();
  void DistributePages();
  void SizePage(Rect& page) const;
  void ScrollToPage(int page);
  int PageNearest(Vec3 position) const;
  void GlideTo(int page);
  void TurnTo(int page);
  void ShowBullets(int page) const;
  Routine CheckPage();

  Handle<Node> _screensContainer;
  int _screens = 1;
  bool _fastSwipeTimer = false;
  int _fastSwipeCounter = 0;
  int _fastSwipeTarget = 30;
  std::vector<Vec3> _positions;
  Handle<ScrollView> _scroll_rect;
  Vec3 _lerp_target{0};
  bool _lerp = false;
  bool _startDrag = true;
  Vec3 _startPosition{0};
  int _currentScreen = 0;
  RoutineHandle page_check_;
};

}  // namespace guide
