/*
 * Draws the scene as one camera sees it. Collect walks the node tree, lets each visible drawable
 * prepare itself, drops what cannot be seen and sorts the rest; Draw then goes through that list,
 * setting state, program, uniforms and textures anew for each item. Shader variants are built from
 * the same two sources by putting defines in front, and are kept by ScenePass once compiled.
 */
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/passes.h"

namespace engine::gl {
namespace {

// For level ground facing.y is 1 and `sun` comes to 1, so red is 0.72 + 0.28 = 1, and green and
// blue add up to 1 likewise. `ahead` is the distance ahead under perspective but a constant 1
// under an orthographic projection.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinate;
layout(location = 3) in vec4 vertex_color;
uniform mat4 to_clip;
uniform mat3 to_world;
uniform vec3 toward_light;
uniform vec4 texture_window;
uniform vec4 tint;
out vec2 uv;
out vec4 shade;
out float ahead;
void main() {
  gl_Position = to_clip * vec4(position, 1.0);
  ahead = gl_Position.w;
  uv = coordinate * texture_window.xy + texture_window.zw;
  shade = vertex_color * tint;
#ifdef LIT
  // A cool sky over a warm bounce, and a warm sun that wraps a little round corners.
  // Level ground gets exactly its own colour.
  vec3 facing = normalize(to_world * normal);
  vec3 ambient = mix(vec3(0.66, 0.64, 0.62), vec3(0.72, 0.745, 0.79), facing.y * 0.5 + 0.5);
  float sun = max(dot(facing, toward_light) + 0.25, 0.0) / (toward_light.y + 0.25);
  shade.rgb *= ambient + vec3(0.28, 0.255, 0.21) * sun;
#endif
})";

// For markers, the excess of green over the other channels is swapped for `paint`: pure green
// becomes the paint itself and greys stay as they are. That is why they take only alpha from
// `shade`. For the rest, a far distance of 1000 starts the haze at 890 and completes it at 1000.
// The cutoff comes last, so it sees the tinted alpha.
constexpr char kFragmentShader[] = R"(
uniform sampler2D main_texture;
uniform sampler2D fade_texture;
uniform float fade_amount;
uniform float cutoff;
uniform vec3 paint;
// The background's colour, and the far clip distance.
uniform vec4 haze;
in vec2 uv;
in vec4 shade;
in float ahead;
out vec4 color;
void main() {
  color = vec4(1.0);
#ifdef TEXTURED
  color = texture(main_texture, uv, -0.4);
#endif
#ifdef MARKER
  color = mix(color, texture(fade_texture, uv, -0.4), fade_amount);
  float green = max(color.g - max(color.r, color.b), 0.0);
  color.rgb += green * (paint - vec3(0.0, 1.0, 0.0));
#endif
#ifdef MARKER
  color.a *= shade.a;
#else
  color *= shade;
  // Things fade into the background instead of being cut off by the far plane.
  color.rgb = mix(color.rgb, haze.rgb, smoothstep(0.89, 1.0, ahead / haze.w));
#endif
#ifdef CUTOUT
  if (color.a < cutoff) discard;
#endif
})";

using Coverage = Shader::Coverage;

bool IsInvisible(const Material& material) {
  // Only blending makes zero alpha invisible; solid and cutout materials are left for the shader
  // to decide.
  return material.shader->coverage == Coverage::kBlended && material.color.a * material.alpha <= 0;
}

ScenePass::Item Placed(const Surface& surface, const Mat4& placement, const Camera& camera) {
  const Vec3 eye = camera.node().position();
  const float distance =
      glm::distance(Vec3(placement * Vec4(surface.mesh->bounds().center(), 1)), eye);
  // Going no more than half way keeps the surface in front of the eye. It also makes the advance 0
  // at distance 0, so the division below is not reached.
  const float advance = std::min(surface.material->depth_advance, distance / 2);
  if (advance <= 0 || camera.orthographic) return {surface, placement, distance};
  // Shrinking it toward the eye brings it nearer and leaves its picture as it is.
  const float share = 1 - advance / distance;
  Mat4 shrink(share);
  // Together these map p to eye + share * (p - eye). At distance 10 with an advance of 2 the share
  // is 0.8. The whole column is replaced because its last element must be 1, not the share.
  shrink[3] = Vec4(eye * (1 - share), 1);
  return {surface, shrink * placement, distance - advance};
}

void CollectUnder(const Node& node, const Camera& camera, const Mat4& world_to_clip,
                  std::vector<ScenePass::Item>& items) {
  // Markers that have shrunk away stay in the scene at a scale of almost nothing.
  constexpr float kSmallestScale = 1e-3f;
  const Vec3 scale = glm::abs(node.local_scale());
  // Leaves out the children as well, unlike the layer test below, which skips only the node's own
  // drawable.
  if (!node.active_self() || std::max({scale.x, scale.y, scale.z}) < kSmallestScale) return;

  Drawable* drawable = node.layer & camera.culling_mask ? node.Get<Drawable>() : nullptr;
  if (drawable && drawable->enabled()) {
    // Must run before the surfaces are read: a LineRenderer makes its mesh for this camera here,
    // and has none if it has too few points.
    const Mat4 placement = drawable->PrepareFor(camera);
    for (const Surface& surface : drawable->surfaces) {
      if (!surface.mesh || !surface.material || IsInvisible(*surface.material)) continue;
      const Bounds& bounds = surface.mesh->bounds();
      if (!IsInView(bounds, world_to_clip * placement)) continue;
      items.push_back(Placed(surface, placement, camera));
    }
  }
  for (int i = 0; i < node.child_count(); ++i) {
    CollectUnder(node.child(i), camera, world_to_clip, items);
  }
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetState(const Material& material, const Mat4& placement) {
  const bool blended = material.shader->coverage == Coverage::kBlended;
  Switch(GL_BLEND, blended);
  Switch(GL_CULL_FACE, !material.double_sided);
  // Clockwise triangles face the viewer, but a mirroring placement, such as a scale of (-1, 1, 1),
  // reverses them. Without the switch, culling would remove the near side and show the inside.
  glFrontFace(glm::determinant(glm::mat3(placement)) < 0 ? GL_CCW : GL_CW);
  // A solid body that is only prepared to fade still hides what lies behind it.
  const bool solid = material.shader->lit && material.color.a * material.alpha >= 1;
  glDepthMask(!blended || solid);
  // GL writes no depth while the depth test is off, so drawing over everything is done with a test
  // that always passes.
  glDepthFunc(material.depth_test == kDepthAlways ? GL_ALWAYS : GL_LEQUAL);
}

}  // namespace

std::vector<ScenePass::Item> ScenePass::Collect(const Camera& camera) {
  std::vector<Item> items;
  // Without any depth between the clip distances the projection would divide by zero or turn
  // inside out, and an empty mask lets no layer through.
  if (camera.far_clip <= camera.near_clip || camera.culling_mask == 0) return items;
  CollectUnder(Scene::Current().root(), camera, camera.ProjectionMatrix() * camera.ViewMatrix(),
               items);
  // Within a queue: solid things near to far, which saves shading, and blended ones far to near.
  std::ranges::stable_sort(items, {}, [](const Item& item) {
    const Material& material = *item.surface.material;
    const bool blended = material.shader->coverage == Coverage::kBlended;
    // The queue decides first. Negating the distance reverses the order: blended items at 10 and
    // 30 sort as -30, -10, so the farther is drawn first. Equal keys keep the order of the tree.
    return std::pair(material.queue(), blended ? -item.distance : item.distance);
  });
  return items;
}

Program& ScenePass::ProgramFor(const Material& material) {
  const std::pair<const char*, bool> features[] = {
      {"LIT", material.shader->lit},
      {"TEXTURED", material.main_texture != nullptr},
      {"MARKER", material.shader->marker},
      {"CUTOUT", material.shader->coverage == Coverage::kCutout}};
  int key = 0;
  // Each feature is one binary digit, the first the highest: lit and textured without the others
  // gives 1100, or 12. A new feature in the table therefore gets its own variants without further
  // changes.
  for (const auto& feature : features) key = key * 2 + feature.second;
  if (const auto known = programs_.find(key); known != programs_.end()) return known->second;

  std::string defines;
  for (const auto& [name, on] : features) defines += on ? fmt::format("#define {}\n", name) : "";
  // Built in place because a Program cannot be copied. The map does not move its entries, so
  // references given out earlier remain valid.
  return programs_.try_emplace(key, defines + kVertexShader, defines + kFragmentShader)
      .first->second;
}

int ScenePass::Draw(const Camera& camera, const std::vector<Item>& items, Uploads& uploads) {
  const Mat4 world_to_clip = camera.ProjectionMatrix() * camera.ViewMatrix();
  const Vec3 toward_light = Scene::System<Environment>().toward_light;
  glEnable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Relies on the list's order as Collect left it. Uniforms that a variant does not use are set
  // all the same, which GL ignores.
  for (const auto& [surface, placement, distance] : items) {
    const Material& material = *surface.material;
    SetState(material, placement);
    Program& program = ProgramFor(material);
    program.Use();
    glUniformMatrix4fv(program["to_clip"], 1, GL_FALSE, glm::value_ptr(world_to_clip * placement));
    glUniformMatrix3fv(program["to_world"], 1, GL_FALSE, glm::value_ptr(glm::mat3(placement)));
    glUniform3fv(program["toward_light"], 1, &toward_light.x);
    glUniform4f(program["texture_window"], material.texture_scale.x, material.texture_scale.y,
                material.texture_offset.x, material.texture_offset.y);
    glUniform4f(program["tint"], material.color.r, material.color.g, material.color.b,
                material.color.a * material.alpha);
    glUniform4f(program["haze"], camera.background.r, camera.background.g, camera.background.b,
                camera.far_clip);
    glUniform1f(program["cutoff"], material.cutoff);
    // Untextured materials pass null here and get the white texture.
    uploads.Bind(material.main_texture, 0);
    if (material.shader->marker) {
      glUniform3fv(program["paint"], 1, &material.color.r);
      glUniform1f(program["fade_amount"], material.fade_amount);
      glUniform1i(program["fade_texture"], 1);
      // Without a fade texture both samplers read the same picture, so `fade_amount` has no
      // visible effect.
      uploads.Bind(material.fade_texture ? material.fade_texture : material.main_texture, 1);
    }
    uploads.Draw(surface.mesh);
  }
  // Clearing depth obeys this mask, so leaving it off after a blended item would keep the next
  // clear from working.
  glDepthMask(GL_TRUE);
  // BlurPass sets none of these itself and would be tested, culled or blended by whatever was left
  // on.
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
  return static_cast<int>(items.size());
}

}  // namespace engine::gl
