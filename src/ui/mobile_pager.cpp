/*
 * Turns a ScrollView into pages that are swiped or turned by buttons. DistributePages places the
 * pages side by side and records in `_positions` where the content stands for each; the rest
 * compares the content's position with that list. GlideTo sets a target that Update approaches,
 * while a drag cancels the glide and picks a new one when it ends. `_currentScreen` follows the
 * nearest page through CurrentScreen, which a routine also calls when free scrolling has changed
 * the page. Begin has to run before drags and the page check have any effect.
 */
#include "ui/mobile_pager.h"

#include "engine/widgets/toggle.h"

namespace guide {
namespace {

constexpr Seconds kPageCheckInterval = 0.25f;
constexpr int kDefaultStepInWidths = 3;
// Distances from a glide's target.
constexpr float kArrived = 0.005f;
constexpr float kLastStretch = 10;

// Removing the action first keeps a second Begin from making one press turn two pages. A pager
// without that button is fine.
void BindOnce(Node* button, const Delegate<>& action) {
  if (!button) return;
  Event<>& on_click = button->Require<Control>().on_click;
  on_click.Remove(action);
  on_click.Add(action);
}

}  // namespace

// Also called by the methods that add or remove pages, since they may run before Begin.
void MobilePager::TakeScrollView() {
  _scroll_rect = node().Require<ScrollView>();
  _screensContainer = _scroll_rect->content().node();
}

void MobilePager::Awake() {
  // The ScrollView has to be there before the pager awakes, or the pager switches itself off.
  if (!node().Get<ScrollView>()) SetEnabled(false);
}

// Hiding the panel stops the check, so it starts anew at each showing.
void MobilePager::OnEnable() {
  if (!page_check_.running()) page_check_ = StartRoutine(CheckPage());
}

void MobilePager::Start() {
  if (StartAutomatically) Begin();
}

void MobilePager::Begin() {
  Started = true;
  TakeScrollView();
  if (_scroll_rect->horizontal_scrollbar || _scroll_rect->vertical_scrollbar) {
    LogWarning(
        "Warning, using scrollbors with the Scroll Snap controls is not advised as it causes "
        "unpredictable results");
  }
  // The width and the page sizes are read from the rectangles below, so the layout must be up to
  // date first.
  LayOutNow();
  // A step of 0 asks for the default: a pager 375 wide gets 1125.
  if (PageStep == 0) PageStep = kDefaultStepInWidths * static_cast<int>(rect().width());
  DistributePages();
  _currentScreen = StartingScreen;
  OnPageChanged(StartingScreen);
  ScrollToPage(StartingScreen - 1);
  ShowBullets(_currentScreen);
  BindOnce(NextButton, {this, &MobilePager::NextScreen});
  BindOnce(PrevButton, {this, &MobilePager::PreviousScreen});
}

// With MaintainAspectRatio the page takes the pager's size and its first child is scaled to fit
// inside; otherwise the page is resized unless DoNotExpand is set.
void MobilePager::SizePage(Rect& page) const {
  const Vec2 room = rect().size();
  if (MaintainAspectRatio || !DoNotExpand) page.SetSize(room);
  if (!MaintainAspectRatio || page.children().empty()) return;
  Rect& picture = *page.children().front();
  // An empty picture would mean dividing by zero below.
  if (picture.bounds().empty()) return;
  // The smaller ratio wins, so nothing sticks out: a 600 x 400 picture in a room of 300 x 400 is
  // halved to 300 x 200.
  picture.SetSize(picture.size() * std::min(room.x / picture.width(), room.y / picture.height()));
}

void MobilePager::DistributePages() {
  // A running glide aims at a position of the old layout.
  _lerp = false;
  _screens = _screensContainer->child_count();
  for (int i = 0; i < _screens; ++i) {
    Rect& page = Rect::Of(_screensContainer->child(i));
    page.Pin({0, 1}, {i * PageStep, 0});
    SizePage(page);
  }
  // One step for each page after the first: 4 pages at a step of 375 give 1125. `max` keeps it at
  // 0 when there are no pages.
  _scroll_rect->content().SetOffsetMax({std::max(0, _screens - 1) * PageStep, 0});
  _positions.clear();
  // Positions are measured by really scrolling to each page, which leaves the content at the last
  // one. A caller that keeps pages must scroll to the one it wants afterwards.
  for (int i = 0; i < _screens; ++i) {
    ScrollToPage(i);
    _positions.push_back(_screensContainer->local_position());
  }
}

void MobilePager::ScrollToPage(int page) {
  // The first page is at 0 and the last at 1: of 5 pages, page 2 is at 2 / 4 = 0.5.
  _scroll_rect->SetHorizontalPosition(Clamp01(static_cast<float>(page) / (_screens - 1)));
}

// A tie goes to the earlier page, and an empty list gives 0.
int MobilePager::PageNearest(Vec3 position) const {
  const auto distance = [position](Vec3 page) { return glm::distance(page, position); };
  return std::ranges::min_element(_positions, {}, distance) - _positions.begin();
}

// A page out of range is ignored, so callers may pass one step too many. `_currentScreen` is left
// alone; it follows as the content moves.
void MobilePager::GlideTo(int page) {
  if (page < 0 || page >= std::ssize(_positions)) return;
  _lerp = true;
  _lerp_target = _positions[page];
  ShowBullets(page);
}

void MobilePager::ShowBullets(int page) const {
  // Without a Pagination the loop does not run.
  for (int i = 0; Pagination && i < Pagination->child_count(); ++i) {
    Pagination->child(i).Require<Toggle>().SetOn(i == page);
  }
}

void MobilePager::TurnTo(int page) {
  // The new page is stored and reported before the glide starts. On the way, the page check may
  // set the number back to whichever page is nearest.
  _currentScreen = page;
  OnPageChanged(page);
  GlideTo(page);
}

void MobilePager::NextScreen() {
  if (_currentScreen < _screens - 1) TurnTo(_currentScreen + 1);
}

void MobilePager::PreviousScreen() {
  if (_currentScreen > 0) TurnTo(_currentScreen - 1);
}

void MobilePager::GoToScreen(int screenIndex) { GlideTo(screenIndex); }

// More than a getter: it works out the nearest page, stores it and reports it. Update calls it
// repeatedly near the end of a glide, so OnPageChanged must bear the same page several times.
int MobilePager::CurrentScreen() {
  _currentScreen = _positions.empty() ? 0 : PageNearest(_screensContainer->local_position());
  OnPageChanged(_currentScreen);
  return _currentScreen;
}

void MobilePager::Update() {
  // Counts updates, not seconds, from the start of a drag to its end.
  if (_fastSwipeTimer) ++_fastSwipeCounter;
  if (!_lerp) return;
  // Covers a share of what is left, so the glide slows towards its target: a speed of 10 and a
  // frame of 0.02 s make a fifth. The clamp keeps a long frame from overshooting.
  const Vec3 position = Lerp(_screensContainer->local_position(), _lerp_target,
                             Clamp01(transitionSpeed * Time::Delta()));
  _screensContainer->SetLocalPosition(position);
  const float distance = glm::distance(position, _lerp_target);
  // The steps keep shrinking, so a small remaining distance has to count as arrival.
  if (distance < kArrived) _lerp = false;
  if (distance < kLastStretch) ShowBullets(CurrentScreen());
}

Routine MobilePager::CheckPage() {
  while (true) {
    co_await Wait(kPageCheckInterval);
    if (!Started || PageNearest(_screensContainer->local_position()) == _currentScreen) continue;
    const int page = CurrentScreen();
    // During a glide the bullets already show its target and should not jump back to a page in
    // between.
    if (!_lerp) ShowBullets(page);
  }
}

void MobilePager::OnBeginDrag(const Pointer&) {
  if (!Started) return;
  _startDrag = false;
  // OnEndDrag measures the travel from here and counts a fast swipe's page from it.
  _startPosition = _screensContainer->local_position();
  _fastSwipeCounter = 0;
  _fastSwipeTimer = true;
  OnPageChanged(CurrentScreen());
}

void MobilePager::OnDrag(const Pointer& eventData) {
  // Otherwise Update would pull the content away from the finger.
  _lerp = false;
  // Makes up for a start that was not taken, such as a drag that began before Begin.
  if (_startDrag) OnBeginDrag(eventData);
}

void MobilePager::OnEndDrag(const Pointer&) {
  _startDrag = true;
  if (!Started || !_scroll_rect->horizontal) return;
  _fastSwipeTimer = false;
  const float travel = _screensContainer->local_position().x - _startPosition.x;
  // A fast swipe is both short in updates and long enough in distance; anything else settles on
  // the nearest page.
  fastSwipe = UseFastSwipe && _fastSwipeCounter <= _fastSwipeTarget &&
              std::abs(travel) > FastSwipeThreshold;
  if (!fastSwipe) return GlideTo(CurrentScreen());
  // Counted from where the drag began: the page check may have moved on meanwhile.
  GlideTo(PageNearest(_startPosition) + (travel < 0 ? 1 : -1));
}

void MobilePager::AddChild(Node& GO) {
  TakeScrollView();
  GO.SetParent(_screensContainer);
  DistributePages();
  // DistributePages has left the content at the last page.
  ScrollToPage(_currentScreen);
}

// The pages are destroyed at once because DistributePages counts the children straight afterwards.
void MobilePager::DestroyPages() {
  TakeScrollView();
  for (Node* page : _screensContainer->children()) DestroyImmediate(page);
  DistributePages();
  _currentScreen = 0;
}

// The page is detached, not destroyed, and handed over in `ChildRemoved`, which stays null for an
// index out of range.
void MobilePager::RemoveChild(int index, Handle<Node>& ChildRemoved) {
  TakeScrollView();
  ChildRemoved = nullptr;
  if (index < 0 || index >= _screensContainer->child_count()) return;
  ChildRemoved = _screensContainer->child(index);
  // Must come before DistributePages, which would otherwise still count and place this page.
  ChildRemoved->SetParent(nullptr);
  DistributePages();
  // Removing the last of 4 pages while it is showing moves the number from 3 to 2.
  _currentScreen = std::min(_currentScreen, _screens - 1);
  ScrollToPage(_currentScreen);
}

}  // namespace guide
