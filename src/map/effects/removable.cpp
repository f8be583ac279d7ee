/*
 * Lifts the children of a building part while fading them out, and lowers them again on the next
 * toggle. Start records each child's position and shaders and hooks the toggle to the scene's
 * trigger button. A toggle swaps in the see-through shader for the length of the animation, and
 * the recorded shaders return only once the children are back down.
 */
#include "map/effects/removable.h"

#include "engine/render/drawable.h"

namespace guide {
namespace {

constexpr float kWindowAlpha = 0.63f;

}  // namespace

std::vector<Material*> MaterialsOf(const Node& object) {
  std::vector<Material*> materials;
  if (const auto* drawable = object.Get<Drawable>()) {
    for (const Surface& surface : drawable->surfaces) materials.push_back(surface.material.get());
  }
  return materials;
}

void SetAlpha(const Node& object, float alpha) {
  for (Material* material : MaterialsOf(object)) material->color.a = alpha;
}

void Removable::Start() {
  for (const Node* piece : node().children()) {
    // Kept by child index, while shaders are kept by name, so children must not be reordered,
    // removed or renamed after Start.
    removableChildRestPosition.push_back(piece->local_position());
    for (const Material* material : MaterialsOf(*piece))
      restShaders[piece->name()].push_back(material->shader);
  }
  RemovableTrigger = Removable_Trigger::Find();
  RemovableTrigger->setDelegate(WhileAlive(this, [this] { toggleRemovable(); }));
}

void Removable::toggleRemovable() {
  const bool lifting = std::exchange(removableShowing, !removableShowing);
  // Stops the opposite movement, so that two routines don't set the same positions.
  StopRoutine(lifting ? "animateRemovableIn" : "animateRemovableOut");
  StartRoutine(Animate(lifting), lifting ? "animateRemovableOut" : "animateRemovableIn");
  setTransparent();
}

Routine Removable::Animate(bool lifting) {
  const double began = Time::Now();
  for (float elapsed = 0; elapsed <= 1;) {
    // Measured before use, so the last pass has elapsed above 1 and the clamp lands exactly on the
    // end position.
    elapsed = static_cast<float>(Time::Now() - began);
    const float lifted = lifting ? Clamp01(elapsed) : 1 - Clamp01(elapsed);
    for (int i = 0; i < std::ssize(removableChildRestPosition); ++i) {
      Node& piece = node().child(i);
      piece.SetLocalPosition(removableChildRestPosition[i] + kUp * MaxHeight * lifted);
      // Windows come back only to 0.63: a quarter lifted on the way down, one has alpha 0.75 *
      // 0.63 = 0.4725.
      SetAlpha(piece, (1 - lifted) * (!lifting && piece.tag == "Window" ? kWindowAlpha : 1));
    }
    co_await NextFrame();
  }
  if (!lifting) setRestShader();
}

void Removable::setTransparent() {
  for (const Node* piece : node().children()) {
    for (Material* material : MaterialsOf(*piece)) material->shader = shader2;
  }
}

void Removable::setRestShader() {
  for (const Node* piece : node().children()) {
    size_t next = 0;
    for (Material* material : MaterialsOf(*piece))
      material->shader = restShaders.at(piece->name()).at(next++);
  }
}

void Removable::hideRemovable() {
  for (Node* piece : node().children()) piece->SetActive(false);
}

void Removable::showRemovable() {
  for (Node* piece : node().children()) piece->SetActive(true);
}

}  // namespace guide
