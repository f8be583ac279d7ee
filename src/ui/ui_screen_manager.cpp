/*
 * Passes calls and news between a panel and its numbered screens, and shows or hides the panel as
 * a whole. A call with a number goes to that one screen; hooks about the panel go to each screen,
 * and a screen's own news goes to the others. OnEnable and OnDisable keep the two scene-wide lists
 * that the static methods search. Enable and Disable share one fade, and bEnabled changes as
 * either begins, not when its fade ends.
 */
#include "ui/ui_screen_manager.h"

#include "ui/kit/theme.h"

namespace guide {
namespace {

constexpr Seconds kInstant = 0.01f;
constexpr Seconds kPanelFade = 0.1f;

}  // namespace

// The arguments stay const references, as the same values go to one screen after another; moving
// them on would leave nothing for the later ones.
template <class Hook, class... Args>
void UIScreenManager::TellAll(Hook hook, const Args&... args) {
  for (UIScreen* screen : Screens) {
    if (screen) Guard([&] { (screen->*hook)(args...); });
  }
}

// The sender's number is also the hook's first argument: with three screens and sender 1, screens
// 0 and 2 are told hook(1).
template <class Hook, class... Args>
void UIScreenManager::TellOthers(Hook hook, int sender, const Args&... args) {
  for (int i = 0; i < std::ssize(Screens); ++i) {
    if (i != sender && Screens[i]) Guard([&] { (*Screens[i].*hook)(sender, args...); });
  }
}

Node& UIScreenManager::AddGroup(Node& parent, std::string name) {
  Node& group = parent.AddChild(std::move(name));
  group.Add<CanvasGroup>().rect().Fill();
  return group;
}

UIScreenManager& UIScreenManager::AddPanel(Node& parent, std::string name, bool is_on) {
  auto& panel = AddGroup(parent, name).Add<UIScreenManager>();
  panel.Name = std::move(name);
  panel.IsOn = is_on;
  return panel;
}

void UIScreenManager::Awake() {
  CG = node().Require<CanvasGroup>();
  RT = CG->rect();
  for (int i = 0; i < std::ssize(Screens); ++i) {
    if (Screens[i]) Guard([&] { Screens[i]->Wake(*this, i); });
  }
  bEnabled = IsOn;
}

void UIScreenManager::OnEnable() {
  Instances.emplace_back(this);
  // emplace keeps the earlier entry, so a second panel of the same name is in Instances, but
  // GetScreenManager goes on finding the first.
  if (!InstancesByName.emplace(Name, this).second) LogError("A panel is already named {}", Name);
}

void UIScreenManager::OnDisable() {
  std::erase(Instances, this);
  // Matched by panel, not by name, so a panel that did not get its name leaves the holder's entry
  // alone.
  std::erase_if(InstancesByName, [this](const auto& entry) { return entry.second == this; });
}

void UIScreenManager::Start() {
  // Called directly, Disable would send the closing hooks and switch off the children before
  // OnStart reached the screens.
  if (!IsOn) After(0, [this] { Disable(); });
  TellAll(&UIScreen::OnStart);
}

Handle<UIScreenManager> UIScreenManager::GetScreenManager(const std::string& Name) {
  const auto found = InstancesByName.find(Name);
  if (found != InstancesByName.end()) return found->second;
  Log("Could Not Get");
  return nullptr;
}

void UIScreenManager::SetThemeColor(Color C) {
  Theme::Get().Set(C);
  // Looped over a copy, since a hook that enables or disables a panel changes Instances and would
  // upset the loop.
  for (const auto& panel : std::vector(Instances)) panel->TellAll(&UIScreen::SetThemeColor, C);
}

void UIScreenManager::SetMobileInterface(GuidePtr MI) {
  for (const auto& panel : std::vector(Instances))
    panel->TellAll(&UIScreen::SetMobileInterface, MI);
}

void UIScreenManager::SetCurrentPOI(PoiPtr POI) { TellAll(&UIScreen::SetCurrentPOI, POI); }

void UIScreenManager::Open(int iScreen) { Open(iScreen, UIScreen::Instant, kInstant); }

void UIScreenManager::Open(int iScreen, ScreenTransitionType TT, Seconds Duration) {
  // at() throws when the number lies outside the list, negative ones included.
  Screens.at(iScreen)->Open(TT, Duration);
}

void UIScreenManager::Open(int iScreen, ScreenTransitionType TT, Seconds Duration,
                           Vec2 Destination) {
  Screens.at(iScreen)->Open(TT, Duration, Destination);
}

void UIScreenManager::Close(int iScreen) { Close(iScreen, UIScreen::Instant, kInstant); }

void UIScreenManager::Close(int iScreen, ScreenTransitionType TT, Seconds Duration) {
  Screens.at(iScreen)->Close(TT, Duration);
}

void UIScreenManager::Close(int iScreen, ScreenTransitionType TT, Seconds Duration,
                            Vec2 Destination) {
  Screens.at(iScreen)->Close(TT, Duration, Destination);
}

void UIScreenManager::Transition(int iScreen, ScreenTransitionType TT, Seconds Duration) {
  Screens.at(iScreen)->Transition(TT, Duration);
}

void UIScreenManager::Transition(int iScreen, ScreenTransitionType TT, Seconds Duration,
                                 Vec2 Destination) {
  Screens.at(iScreen)->Transition(TT, Duration, Destination);
}

void UIScreenManager::Enable(PanelStateCompletionDelegate Done) {
  TellAll(&UIScreen::OnManagerBeganOpening, true);
  SetChildrenActive(true);
  CG->interactable = CG->blocks_raycasts = true;
  bEnabled = true;
  OnEnabled = std::move(Done);
  FadeTo(1, [this] {
    TellAll(&UIScreen::OnManagerCompletedOpening, true);
    // The slot is emptied before the completion runs, so one that calls Enable again keeps the
    // completion it stores.
    RunIfSet(std::exchange(OnEnabled, nullptr));
  });
}

void UIScreenManager::Disable(PanelStateCompletionDelegate Done) {
  TellAll(&UIScreen::OnManagerBeganClosing, true);
  bEnabled = false;
  OnDisabled = std::move(Done);
  if (OnDisabled) return FadeTo(0, [this] { FinishDisabling(); });
  // A fade still running from Enable would go on raising the alpha and then report the opening as
  // completed.
  fade_.Kill();
  CG->alpha = 0;
  FinishDisabling();
}

void UIScreenManager::FadeTo(float alpha, Action then) {
  fade_ = CG->FadeTo(alpha, kPanelFade).SetEase(Ease::kInOutSine).OnComplete(std::move(then));
}

void UIScreenManager::FinishDisabling() {
  TellAll(&UIScreen::OnManagerCompletedClosing, true);
  CG->SetShown(false);
  RunIfSet(std::exchange(OnDisabled, nullptr));
  SetChildrenActive(false);
}

void UIScreenManager::SetChildrenActive(bool active) {
  // The panel's own node stays active, so the panel remains registered and can be found by name
  // while hidden.
  for (Node* child : node().children()) child->SetActive(active);
}

// Replays both hooks in the order of a real opening, without touching the fade, the children or
// bEnabled.
void UIScreenManager::CallEnableCallbacks() {
  TellAll(&UIScreen::OnManagerBeganOpening, false);
  TellAll(&UIScreen::OnManagerCompletedOpening, false);
}

void UIScreenManager::CallDisableCallbacks() {
  TellAll(&UIScreen::OnManagerBeganClosing, false);
  TellAll(&UIScreen::OnManagerCompletedClosing, false);
}

void UIScreenManager::OnOpenBegins(int Screen) {
  TellOthers(&UIScreen::OnScreenBeganOpening, Screen);
}

void UIScreenManager::OnOpenEnds(int Screen) {
  TellOthers(&UIScreen::OnScreenCompletedOpening, Screen);
}

void UIScreenManager::OnCloseBegins(int Screen) {
  TellOthers(&UIScreen::OnScreenBeganClosing, Screen);
}

void UIScreenManager::OnCloseEnds(int Screen) {
  TellOthers(&UIScreen::OnScreenCompletedClosing, Screen);
}

void UIScreenManager::OnTransitionBegins(int Screen, Seconds Duration) {
  TellOthers(&UIScreen::OnScreenBeganInPlaceTransition, Screen, Duration);
}

void UIScreenManager::OnTransitionEnds(int Screen) {
  TellOthers(&UIScreen::OnScreenCompletedInPlaceTransition, Screen);
}

}  // namespace guide
