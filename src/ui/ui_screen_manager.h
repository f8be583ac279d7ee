#pragma once

#include <map>

#include "ui/ui_screen.h"

namespace guide {

// A panel: numbered screens that are shown and hidden together.
class UIScreenManager : public Component {
 public:
  using PanelStateCompletionDelegate = Action;
  using ScreenTransitionType = UIScreen::ScreenTransitionType;

  static inline auto& Instances = SceneStatic<std::vector<Handle<UIScreenManager>>>();
  static inline auto& InstancesByName =
      SceneStatic<std::map<std::string, Handle<UIScreenManager>>>();

  std::string Name;
  // A number that no screen has is left empty.
  std::vector<Handle<UIScreen>> Screens;
  bool IsOn = false;
  bool bEnabled = false;
  Handle<CanvasGroup> CG;
  Handle<Rect> RT;
  PanelStateCompletionDelegate OnDisabled, OnEnabled;

  // For layouts: a panel that fills `parent`.
  static UIScreenManager& AddPanel(Node& parent, std::string name, bool is_on);
  // For layouts: a screen that fills the panel, drawn over those added before it.
  template <class T>
  T& AddScreen(size_t index, std::string name) {
    T& screen = AddGroup(node(), std::move(name)).template Add<T>();
    Screens.resize(std::max(Screens.size(), index + 1));
    Screens[index] = screen;
    return screen;
  }

  // None when there is no such panel.
  static Handle<UIScreenManager> GetScreenManager(const std::string& Name);
  // These two reach every screen of every panel, shown or not.
  static void SetThemeColor(Color C);
  static void SetMobileInterface(GuidePtr MI);
  void SetCurrentPOI(PoiPtr POI);

  void Open(int iScreen);
  void Open(int iScreen, ScreenTransitionType TT, Seconds Duration);
  void Open(int iScreen, ScreenTransitionType TT, Seconds Duration, Vec2 Destination);
  void Close(int iScreen);
  void Close(int iScreen, ScreenTransitionType TT, Seconds Duration);
  void Close(int iScreen, ScreenTransitionType TT, Seconds Duration, Vec2 Destination);
  void Transition(int iScreen, ScreenTransitionType TT, Seconds Duration);
  void Transition(int iScreen, ScreenTransitionType TT, Seconds Duration, Vec2 Destination);

  // Each cancels a running fade, whose completion is then not called. Disabling fades only when
  // there is a completion.
  void Enable(PanelStateCompletionDelegate Done = nullptr);
  void Disable(PanelStateCompletionDelegate Done = nullptr);
  void CallEnableCallbacks();
  void CallDisableCallbacks();
  void ToFront() { node().SetAsLastSibling(); }
  void ToBack() { node().SetAsFirstSibling(); }

  // A screen's news, passed on to the others.
  void OnOpenBegins(int Screen);
  void OnOpenEnds(int Screen);
  void OnCloseBegins(int Screen);
  void OnCloseEnds(int Screen);
  void OnTransitionBegins(int Screen, Seconds Duration);
  void OnTransitionEnds(int Screen);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  static Node& AddGroup(Node& parent, std::string name);
  template <class Hook, class... Args>
  void TellAll(Hook hook, const Args&... args);
  template <class Hook, class... Args>
  void TellOthers(Hook hook, int sender, const Args&... args);
  void FadeTo(float alpha, Action then);
  void FinishDisabling();
  void SetChildrenActive(bool active);

  Tween fade_;
};

}  // namespace guide
