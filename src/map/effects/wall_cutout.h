#pragma once

#include "core/guide.h"
#include "engine/render/texture.h"

namespace guide {

class FloorGroup;
class FloorManager;

// A wall that is see-through for as long as it is told so every frame. A solid one sleeps.
class WallCutout : public Component {
 public:
  enum class WallBehavior { Wipe, Fade, Scale };
  enum class ForwardAxis { X, Y, Z };

  void GoTransparent();
  void GoOpaque();
  void GoTransparentImmediately(float minimumScale);
  void GoOpaqueImmediately();
  void SetShaderTransparency(float minimumScale);
  // -1 outside every floor group.
  int GetFloor() const;
  bool IsAnimatingToTransparent() const { return AnimatingTransparent; }
  bool IsAnimatingToOpaque() const { return AnimatingOpaque; }
  Vec3 GetForwardAxis() const;

  // 0 is see-through, 1 solid.
  float TargetTransparency = 1, CurrentTransparency = 1;
  bool AnimatingTransparent = false, AnimatingOpaque = false;
  bool ToldToGoTransparent = false;
  TexturePtr originalTexture;
  Vec3 originalScale{1};
  std::string currentShader = "Transparent/Cutout/Diffuse";
  WallBehavior lastBehavior = WallBehavior::Wipe;
  Handle<FloorGroup> floorGroup;
  WallBehavior Behavior = WallBehavior::Wipe;
  float AnimDurationMS = 300;
  ForwardAxis FwdAxis = ForwardAxis::X;
  bool IsExteriorWall = false;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override { AnimatingTransparent = AnimatingOpaque = false; }
  void OnEnable() override { SetIdle(false); }

 private:
  void AnimateTo(float target);
  void JumpTo(float value, float minimumScale);
  Routine AnimateCutout();
};

// Cuts away the walls around the point that the main camera looks at, on the floor in view.
class WallInfluencer : public Component {
 public:
  Handle<FloorManager> floorManager;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace guide
