/*
 * Redraws a finished picture over the whole target, mixing each pixel with neighbours from a disc
 * that widens with its distance beyond the focus. Draw hands over the colour and depth textures
 * and the camera's clip distances, from which the shader turns stored depth back into distance.
 */
#include "engine/render/gl/passes.h"

namespace engine::gl {
namespace {

// Vertices 0, 1 and 2 get uv (0, 0), (2, 0) and (0, 2): a single triangle that overshoots the
// screen and so covers it without any vertex data.
constexpr char kVertexShader[] = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Blur undoes the perspective depth: 0 gives the near distance and 1 the far one. The taps follow
// a spiral whose square root spreads them evenly over the disc. The alpha of `sum` adds up the
// weights, and the centre's weight of 1 keeps the last division from meeting zero.
constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
uniform highp sampler2D depths;
uniform vec2 clip_planes;
uniform vec2 focus;
uniform vec2 reach;
in vec2 uv;
out vec4 color;
const int kTaps = 12;

float Blur(vec2 at) {
  float near = clip_planes.x, far = clip_planes.y;
  float ahead = near * far / (far - textureLod(depths, at, 0.0).r * (far - near));
  return clamp((ahead - focus.x) / focus.y, 0.0, 1.0);
}

void main() {
  float blur = Blur(uv);
  vec4 sum = vec4(textureLod(picture, uv, 0.0).rgb, 1.0);
  for (int i = 0; i < kTaps; ++i) {
    float turn = float(i) * 2.39996;
    vec2 at = uv + vec2(cos(turn), sin(turn)) * sqrt((float(i) + 0.5) / float(kTaps)) * reach * blur;
    // Weighed by its own blur, a sharp neighbour casts no halo.
    sum += vec4(textureLod(picture, at, 0.0).rgb, 1.0) * Blur(at);
  }
  color = sum / sum.a;
})";

}  // namespace

BlurPass::BlurPass() : program_(kVertexShader, kFragmentShader) {}

int BlurPass::Draw(GLuint color, GLuint depth, const Camera& camera, const DepthOfField& effect) {
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, depth);
  // The other sampler, `picture`, is never set and so stays at its initial unit, 0.
  glUniform1i(program_["depths"], 1);
  glUniform2f(program_["clip_planes"], camera.near_clip, camera.far_clip);
  glUniform2f(program_["focus"], effect.focus_distance, effect.falloff);
  const float reach = effect.aperture / 1000;
  // Texture coordinates span the screen's width and height alike, so the sideways reach is divided
  // by the aspect to keep the disc round.
  glUniform2f(program_["reach"], reach / camera.aspect(), reach);
  glBindVertexArray(no_vertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return 1;
}

}  // namespace engine::gl
