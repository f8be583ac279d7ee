#pragma once

#include <map>

#include "core/guide.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace guide {

// What a tap on the scene's button or on a screen button sets off.
using RemovableDelegate3D = Action;
using UINextPressedDelegate = Action;

// The round button in the scene that works a building effect. Child 0 is its arrow, child 1 a ring.
class Removable_Trigger : public Component {
 public:
  // The one on the object "Removable Trigger"; throws when there is none.
  static Removable_Trigger& Find();

  void OnTap();
  void setDelegate(RemovableDelegate3D del) { mDelegate = std::move(del); }
  void hover(bool on);
  void rotate();
  Routine rotateArrowOut() { return TurnArrowTo(180); }
  Routine rotateArrowIn() { return TurnArrowTo(360); }

  bool facingUp = false;
  bool iconActive = true;
  RemovableDelegate3D mDelegate;
  Vec3 restScale{1}, restPosition{0};
  Handle<Camera> cam;
  Handle<Node> outerRing;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  Routine Press();
  Routine TurnArrowTo(float target);
  Routine hoverAnimation();
  Routine FadeCircles(bool show);
};

// A part of a building whose children lift and fade away at a tap, and come back at the next.
class Removable : public Component {
 public:
  void toggleRemovable();
  void setTransparent();
  void setRestShader();
  void hideRemovable();
  void showRemovable();

  bool removableShowing = true;
  float MaxHeight = 0.05f;
  std::vector<Vec3> removableChildRestPosition;
  std::map<std::string, std::vector<const Shader*>> restShaders;
  const Shader* shader1 = Shader::Find("Mobile/Diffuse");
  const Shader* shader2 = Shader::Find("Transparent/Diffuse");
  Handle<Removable_Trigger> RemovableTrigger;

 protected:
  void Start() override;

 private:
  Routine Animate(bool lifting);
};

// A screen button's way of working an effect.
class RemovableUI : public Component {
 public:
  void setDelegate(UINextPressedDelegate del) { mDelegate = std::move(del); }
  void buttonClick() { RunIfSet(mDelegate); }

  UINextPressedDelegate mDelegate;
};

// Its children are one place at different times; each tap on the trigger fades to the next.
class ThenAndNow : public Component {
 public:
  void toggleThenAndNow();

  int objShowingIndex = 0;
  Handle<Node> RemovableTrigger;
  std::vector<Handle<Node>> swapableGroups;
  const Shader* solidShader = Shader::Find("Mobile/Diffuse");
  const Shader* crossFadeShader = Shader::Find("Transparent/Diffuse");

 protected:
  void Start() override;
  // A fade that is cut off, by a tap or by the grounds being put away, skips to its end.
  void OnEnable() override { FinishFade(); }

 private:
  Routine crossFadeTransition();
  void FinishFade();
  void SetShaders(const Shader* shader);

  Handle<Node> fading_out_;
};

// Every material of the object's own renderer.
std::vector<Material*> MaterialsOf(const Node& object);
void SetAlpha(const Node& object, float alpha);

}  // namespace guide
