/*
 * Makes and turns the loading rings that lie over other content. The panel builder makes a hidden
 * template with a dark ring, a light ring and a title, and binds the screen's fields to its parts.
 * Create clones that template into the wanted parent, leaves one of the two rings on and returns
 * the copy's indicator. That component turns its ring at each update until it is finished, which
 * destroys the whole copy.
 */
#include "ui/loading_indicator.h"

#include "ui/kit/kit.h"

namespace guide {
namespace {

// 72 updates make a full turn, whatever time they take.
constexpr float kDegreesPerFrame = 5;
constexpr float kRingSize = 28;

void BuildIndicator(View indicator) {
  // Floating, so that an indicator inside a row or column does not push its neighbours aside.
  indicator.Size(kRingSize, kRingSize).Floating();
  const View turning = indicator.Box("Spinner").Fill();
  Ring(turning, kRingSize).Named("SpinnerDark").Tint(kMuted);
  Ring(turning, kRingSize).Named("SpinnerLight").Tint(kWhite);
  const View title = indicator.Label("", kSmall).Named("Title").Centered().Lines(1);
  // Down from the top centre by the ring's 28 units and 4 more.
  title.Size(200, 18).Pin({0.5f, 1}, {0, -kRingSize - 4});
  // The box around the rings is what turns, so the title beside it stays upright.
  turning.Bind(indicator.Add<LoadingIndicator>().Spinner);
}

}  // namespace

void LoadingIndicator::Update() {
  Node& turning = Spinner->node();
  // Normalizing keeps rounding errors from building up in a rotation that is multiplied at every
  // update.
  turning.SetLocalRotation(
      glm::normalize(turning.local_rotation() * AngleAxis(kDegreesPerFrame, kForward)));
}

void FinishIndicator(Handle<LoadingIndicator>& indicator) {
  // The handle is emptied before Finish is called, so a repeated call finds nothing to do.
  if (LoadingIndicator* running = std::exchange(indicator, nullptr)) running->Finish();
}

void LoadingIndicatorScreen::OnAwake() {
  Instance = this;
  IndicatorTemplate->SetActive(false);
}

Handle<LoadingIndicator> LoadingIndicatorScreen::CreateIndicator(Rect& Parent, Vec2 Offset,
                                                                 std::string text) {
  return Create(Parent, Offset, std::move(text), *SpinnerDark);
}

Handle<LoadingIndicator> LoadingIndicatorScreen::CreateLightIndicator(Rect& Parent, Vec2 Offset,
                                                                      std::string text) {
  return Create(Parent, Offset, std::move(text), *SpinnerLight);
}

LoadingIndicator& LoadingIndicatorScreen::Create(Rect& parent, Vec2 offset, std::string text,
                                                 const Image& spinner) {
  const View copy = Clone(*IndicatorTemplate, &parent.node());
  copy.rect().SetAnchoredPosition(offset);
  // `title_t` points into the template, so the copy's own title is found by the same name. It
  // takes the ring's colour: white for a light indicator.
  copy.Child(title_t->node().name()).Tint(spinner.color).Get<Text>().SetText(std::move(text));
  auto& indicator = copy.Get<LoadingIndicator>();
  // Both rings are in the copy. The one with the chosen ring's name stays on: for SpinnerLight,
  // SpinnerDark is switched off.
  for (Node* ring : indicator.Spinner->node().children()) {
    ring->SetActive(ring->name() == spinner.node().name());
  }
  return indicator;
}

void BuildLoadingIndicatorPanel(UIScreenManager& panel) {
  auto& factory = panel.AddScreen<LoadingIndicatorScreen>(0, "LoadingIndicatorScreen");
  const View model = View(factory).Template("LoadingIndicator", BuildIndicator);
  model.Bind(factory.IndicatorTemplate);
  // These paths must match the names given in BuildIndicator.
  model.Child("Spinner/SpinnerDark").Bind(factory.SpinnerDark);
  model.Child("Spinner/SpinnerLight").Bind(factory.SpinnerLight);
  model.Child("Title").Bind(factory.title_t);
}

}  // namespace guide
