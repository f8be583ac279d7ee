/*
 * Draws the widgets' quads in the list's order, blended over what the target holds. Positions are
 * in pixels of the device's screen, and the shader cuts rounded corners, outlines and soft edges
 * out of plain quads. The constructor records the vertex layout once; Draw then replaces the
 * vertices, extends the shared indices when needed, and issues the batches one after another, each
 * with its own texture and clip.
 */
#include "engine/render/gl/passes.h"

namespace engine::gl {
namespace {

constexpr char kVertexShader[] = R"(
layout(location = 0) in vec4 position_uv;
layout(location = 1) in vec4 vertex_color;
layout(location = 2) in vec4 vertex_box;
layout(location = 3) in vec3 vertex_edge;
uniform vec2 screen;
out vec2 uv;
out vec4 tint;
out vec4 box;
flat out vec3 edge;
void main() {
  gl_Position = vec4(position_uv.xy / screen * 2.0 - 1.0, 0.0, 1.0);
  uv = position_uv.zw;
  tint = vertex_color;
  box = vertex_box;
  edge = vertex_edge;
})";

// A uv.x below -50 marks a quad without a texture. `outside` is the distance to the rounded box's
// edge, negative within. A positive edge.y keeps only a band that thick: at 2, a point 1 inside
// gives max(-1, -1) and stays, while one 5 inside gives max(-5, 3) and vanishes. edge.z is the
// width over which the edge fades, at least one target pixel.
constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
uniform float pixel;
in vec2 uv;
in vec4 tint;
in vec4 box;
flat in vec3 edge;
out vec4 color;
void main() {
  vec4 texel = texture(picture, uv, -0.3);
  color = uv.x < -50.0 ? tint : tint * texel;

  float radius = min(edge.x, min(box.z, box.w));
  vec2 corner = abs(box.xy) - box.zw + radius;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
  if (edge.y > 0.0) outside = max(outside, -outside - edge.y);
  float cover = clamp(0.5 - outside / max(edge.z, pixel), 0.0, 1.0);
  color.a *= edge.z > 1.0 ? smoothstep(0.0, 1.0, cover) : cover;
})";

}  // namespace

OverlayPass::OverlayPass() : program_(kVertexShader, kFragmentShader) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The layout remembers this binding, so Draw has the index buffer back as soon as it binds the
  // layout.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  Attribute(0, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
  Attribute(1, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
  Attribute(2, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, in_box));
  Attribute(3, 3, sizeof(OverlayVertex), offsetof(OverlayVertex, corner_radius));
}

int OverlayPass::Draw(const OverlayList& list, Vec2 scale, glm::ivec2 origin, Uploads& uploads) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, list.vertices().size() * sizeof(OverlayVertex),
               list.vertices().data(), GL_STREAM_DRAW);
  // The index pattern is the same for every list, so it is rebuilt only when too short, and then
  // for twice the need: 40 vertices are 10 quads, and 20 get indices.
  if (list.vertices().size() / 4 > indexed_quads_) {
    indexed_quads_ = list.vertices().size() / 2;
    std::vector<uint32_t> indices;
    for (uint32_t n = 0; n < indexed_quads_ * 4; n += 4) {
      indices.insert(indices.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                 GL_STATIC_DRAW);
  }

  program_.Use();
  glUniform2f(program_["screen"], Screen().size().x, Screen().size().y);
  // The size of one target pixel in device pixels: at a scale of 2 it is 0.5, which keeps edges
  // crisp at the target's own resolution.
  glUniform1f(program_["pixel"], 1 / scale.y);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  size_t first_quad = 0;
  for (const OverlayList::Batch& batch : list.batches()) {
    const Box2 clip = batch.clip.Intersection({Vec2(0), Screen().size()});
    if (!clip.empty()) {
      // The edges are rounded rather than the size, so clips that share an edge still meet
      // exactly, with neither gap nor overlap.
      const glm::ivec2 low = glm::round(clip.min * scale), high = glm::round(clip.max * scale);
      glScissor(origin.x + low.x, origin.y + low.y, high.x - low.x, high.y - low.y);
      uploads.Bind(batch.texture, 0);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quad_count * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(first_quad * 6 * sizeof(uint32_t)));
    }
    // Advances for hidden batches too, since their quads still take up room in the buffers.
    first_quad += batch.quad_count;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  return static_cast<int>(list.batches().size());
}

}  // namespace engine::gl
