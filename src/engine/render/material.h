#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// A way of shading a surface.
struct Shader {
  enum class Coverage { kOpaque, kCutout, kBlended };

  // Lit: "Diffuse", "Mobile/Diffuse", "Transparent/Diffuse", "Transparent/Cutout/Diffuse".
  // Unlit: "Unlit/Texture", "Unlit/Transparent", "Unlit/Transparent Cutout", and "Unlit/Marker",
  // which fades "_MainTex" into "_FadeTex" and paints what is green in them with "_Color".
  static const Shader* Find(std::string_view name);

  std::string_view name;
  Coverage coverage;
  bool lit;
  bool marker = false;
};

// The values of the "_ZTest" property.
inline constexpr float kDepthLessOrEqual = 4;
inline constexpr float kDepthAlways = 8;

// A shader and its properties: the colour "_Color", the textures "_MainTex" and "_FadeTex", and the
// numbers "_Alpha", "_Cutoff", "_FadeAmount" and "_ZTest". Any other name throws.
class Material {
 public:
  explicit Material(std::string_view shader_name = "Diffuse");

  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  const TexturePtr& GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, TexturePtr texture);

  // Lower queues are drawn first. Without one of its own: opaque 2000, cut-out 2450, blended 3000.
  int queue() const;

  const Shader* shader;
  std::optional<int> render_queue;
  Color color = kWhite;
  TexturePtr main_texture, fade_texture;
  Vec2 texture_scale{1}, texture_offset{0};
  float alpha = 1;
  float cutoff = 0.5f;
  float fade_amount = 0;
  float depth_test = kDepthLessOrEqual;
  // It is depth-tested as if it stood this much nearer, so a marker does not sink into its floor.
  float depth_advance = 0;
  bool double_sided = false;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr CopyOf(const MaterialPtr& material) {
  return material ? std::make_shared<Material>(*material) : nullptr;
}

}  // namespace engine
