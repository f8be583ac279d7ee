/*
 * Cross-fades between child groups, one step further round the list at each toggle. fading_out_
 * holds the group on its way out and also marks that a fade is unfinished. FinishFade can
 * therefore be called at any time: it completes a fade that was cut off, or does nothing.
 */
#include "map/effects/removable.h"

namespace guide {
namespace {

bool IsWater(const Node& object) { return object.layer == Layer("Water"); }

void SetSubtreeAlpha(Node& group, float alpha) {
  for (const Node* object : group.Subtree()) {
    if (object == &group) continue;
    SetAlpha(*object, alpha);
    if (!IsWater(*object)) continue;
    // Water keeps its own shader throughout, so its opacity is also passed as a shader value.
    for (Material* material : MaterialsOf(*object)) material->SetFloat("_Alpha", alpha);
  }
}

}  // namespace

void ThenAndNow::Start() {
  Removable_Trigger& trigger = Removable_Trigger::Find();
  RemovableTrigger = &trigger.node();
  trigger.setDelegate(WhileAlive(this, [this] { toggleThenAndNow(); }));
  for (Node* group : node().children()) swapableGroups.emplace_back(group);
}

void ThenAndNow::toggleThenAndNow() {
  // A single group would be its own successor and end up hidden.
  if (swapableGroups.size() < 2) return;
  StopRoutine("crossFadeTransition");
  // The stopped routine can't clean up after itself, so its group is hidden here before the index
  // moves on.
  FinishFade();
  StartRoutine(crossFadeTransition(), "crossFadeTransition");
}

Routine ThenAndNow::crossFadeTransition() {
  SetShaders(crossFadeShader);
  fading_out_ = swapableGroups[objShowingIndex];
  objShowingIndex = (objShowingIndex + 1) % static_cast<int>(swapableGroups.size());
  const Handle<Node> next = swapableGroups[objShowingIndex];
  next->SetActive(true);
  for (Seconds elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
    SetSubtreeAlpha(*next, elapsed);
    SetSubtreeAlpha(*fading_out_, 1 - elapsed);
    co_await NextFrame();
  }
  FinishFade();
}

void ThenAndNow::FinishFade() {
  if (!fading_out_) return;
  // objShowingIndex already points at the incoming group.
  SetSubtreeAlpha(*swapableGroups[objShowingIndex], 1);
  SetShaders(solidShader);
  std::exchange(fading_out_, nullptr)->SetActive(false);
}

void ThenAndNow::SetShaders(const Shader* shader) {
  for (const Node* object : node().Subtree()) {
    if (IsWater(*object)) continue;
    for (Material* material : MaterialsOf(*object)) material->shader = shader;
  }
}

}  // namespace guide
