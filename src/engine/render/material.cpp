/*
 * Resolves the names that materials are addressed by: a shader name to a row of a fixed table, a
 * property name to a member of Material. Getters and setters share the same lookups, so a new
 * property needs a line in the lookup for its type and one in HasProperty. Unknown names throw
 * invalid_argument, except in Shader::Find and HasProperty, which answer null and false.
 */
#include "engine/render/material.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

using enum Shader::Coverage;

// The table lasts as long as the program, so the pointers that Find returns and materials keep
// stay valid.
constexpr Shader kShaders[] = {
    {"Diffuse", kOpaque, true},
    {"Mobile/Diffuse", kOpaque, true},
    {"Transparent/Diffuse", kBlended, true},
    {"Transparent/Cutout/Diffuse", kCutout, true},
    {"Unlit/Texture", kOpaque, false},
    {"Unlit/Transparent", kBlended, false},
    {"Unlit/Transparent Cutout", kCutout, false},
    {"Unlit/Marker", kBlended, false, true},
};

[[noreturn]] void ThrowUnknown(std::string_view name) {
  throw std::invalid_argument("materials know nothing named " + std::string(name));
}

// Returns which member is meant, not its value, so that one lookup serves both reading and writing
// through this->*.
float Material::*FloatNamed(std::string_view name) {
  if (name == "_Alpha") return &Material::alpha;
  if (name == "_Cutoff") return &Material::cutoff;
  if (name == "_FadeAmount") return &Material::fade_amount;
  if (name == "_ZTest") return &Material::depth_test;
  ThrowUnknown(name);
}

Color Material::*ColorNamed(std::string_view name) {
  if (name == "_Color") return &Material::color;
  ThrowUnknown(name);
}

TexturePtr Material::*TextureNamed(std::string_view name) {
  if (name == "_MainTex") return &Material::main_texture;
  if (name == "_FadeTex") return &Material::fade_texture;
  ThrowUnknown(name);
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  const auto found = std::ranges::find(kShaders, name, &Shader::name);
  return found == std::end(kShaders) ? nullptr : found;
}

Material::Material(std::string_view shader_name) : shader(Shader::Find(shader_name)) {
  if (!shader) ThrowUnknown(shader_name);
}

// Tells what the shader has a use for, which is narrower than what the getters accept: "_Cutoff"
// is false for "Diffuse", yet GetFloat still returns its value.
bool Material::HasProperty(std::string_view name) const {
  if (name == "_FadeAmount" || name == "_FadeTex") return shader->marker;
  if (name == "_Cutoff") return shader->coverage == kCutout;
  return name == "_Color" || name == "_MainTex" || name == "_Alpha" || name == "_ZTest";
}

float Material::GetFloat(std::string_view name) const { return this->*FloatNamed(name); }
void Material::SetFloat(std::string_view name, float value) { this->*FloatNamed(name) = value; }
Color Material::GetColor(std::string_view name) const { return this->*ColorNamed(name); }
void Material::SetColor(std::string_view name, Color value) { this->*ColorNamed(name) = value; }

const TexturePtr& Material::GetTexture(std::string_view name) const {
  return this->*TextureNamed(name);
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  this->*TextureNamed(name) = std::move(texture);
}

int Material::queue() const {
  // Indexed by Coverage, so the order must follow that enum: kCutout is 1 and gives 2450.
  constexpr int kQueueByCoverage[] = {2000, 2450, 3000};
  return render_queue.value_or(kQueueByCoverage[static_cast<int>(shader->coverage)]);
}

}  // namespace engine
