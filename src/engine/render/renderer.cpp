/*
 * Draws a frame in layers: the widgets' quads are collected first, then the cameras draw into a
 * multisampled target, which is resolved or blurred into the output, and the quads go on top. If
 * one quad hides the scene, the cameras are skipped. Capture takes the same path with an
 * off-screen picture in place of the window. The targets are made when first needed, kept between
 * frames and made anew for another size.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl/passes.h"

namespace engine {
namespace {

// A framebuffer that can be read as textures.
struct TextureTarget {
  TextureTarget(glm::ivec2 size, bool with_depth) {
    // Attach works on whichever framebuffer is bound, so this must come first.
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0, GL_LINEAR, size);
    if (with_depth) Attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, GL_NEAREST, size);
  }
  static void Attach(GLuint texture, GLenum format, GLenum slot, GLint filter, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Storage made this way cannot be resized, which is why another size takes a whole new target.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    gl::SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, slot, GL_TEXTURE_2D, texture, 0);
  }

  gl::Framebuffer frame;
  gl::TextureName color, depth;
};

// A multisampled framebuffer, for smooth edges.
struct SmoothTarget {
  explicit SmoothTarget(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
    Attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
  }
  static void Attach(GLuint buffer, GLenum format, GLenum slot, glm::ivec2 size) {
    constexpr GLsizei kSamples = 4;
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
  }

  gl::Framebuffer frame;
  gl::Renderbuffer color, depth;
};

// Leaves `to` bound.
void Copy(GLuint from, GLuint to, glm::ivec2 size, GLbitfield buffers, glm::ivec2 at = {0, 0}) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y, buffers,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, to);
}

constexpr GLuint kWindow = 0;

// A part of a framebuffer, in pixels from its bottom left.
struct Part {
  glm::ivec2 at{0}, size{0};
};

void UseViewport(const Part& part) { glViewport(part.at.x, part.at.y, part.size.x, part.size.y); }

// Clears that part of the framebuffer, and leaves it bound.
void Clear(GLuint frame, Color color, const Part& part) {
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  // glClear ignores the viewport, so only the scissor box keeps it off the rest of the
  // framebuffer. The test is switched off again because it would also cut later drawing.
  glEnable(GL_SCISSOR_TEST);
  glScissor(part.at.x, part.at.y, part.size.x, part.size.y);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

class Renderer::Pipeline {
 public:
  // Into that part of the framebuffer `target`. The window's own framebuffer is drawn into
  // directly: a software renderer takes longer over copying a finished picture than over drawing
  // the widgets.
  void Draw(GLuint target, const Part& part) {
    const glm::ivec2 size = part.size;
    // The exchange stores the new size and yields the old one. picture_ is not dropped here:
    // Capture has already passed it in as the target, and Picture checks its size by itself.
    if (std::exchange(size_, size) != size) {
      smooth_.reset();
      unblurred_.reset();
    }
    target_ = target;
    part_ = part;
    draw_calls = 0;
    uploads_.DropUnused();
    OverlayList overlay;
    if (const auto& paint = Scene::System<OverlaySource>().paint) paint(overlay);
    // The clear still gives a known colour to the rim of up to a pixel that a quad counted as
    // filling the screen may leave.
    overlay.hides_scene() ? Clear(target_, kWhite, part_) : DrawCameras();
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    UseViewport(part_);
    // The ratio turns screen pixels into output pixels: a screen 1080 wide shown in a part 540
    // wide gives 0.5.
    draw_calls += overlay_pass_.Draw(overlay, Vec2(size) / Screen().size(), part_.at, uploads_);
  }

  // A framebuffer of the screen's size that can be read back.
  GLuint Picture(glm::ivec2 size) {
    if (!picture_ || picture_size_ != size) picture_.emplace(size, false);
    picture_size_ = size;
    return picture_->frame;
  }

  int draw_calls = 0;

 private:
  void DrawCameras() {
    std::vector<Camera*> cameras = FindComponents<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled(); });
    // The lowest depth is drawn first; cameras of equal depth keep the order in which they were
    // found.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    const MaterialPtr& sky = Scene::System<Environment>().sky;
    const Color background = sky ? sky->color : cameras.empty() ? kWhite : cameras[0]->background;

    bool drawn = false;
    for (const Camera* camera : cameras) {
      const auto items = gl::ScenePass::Collect(*camera);
      if (items.empty()) continue;
      if (!smooth_) smooth_.emplace(size_);
      // Only the first camera with something to show clears the colour. Later ones clear depth
      // alone, so they draw over the earlier picture however near its objects are. That clear
      // relies on the smooth target still being bound.
      if (std::exchange(drawn, true)) {
        glClear(GL_DEPTH_BUFFER_BIT);
      } else {
        Clear(smooth_->frame, background, {.size = size_});
        UseViewport({.size = size_});
      }
      draw_calls += scene_pass_.Draw(*camera, items, uploads_);
    }
    // With nothing drawn, smooth_ may not exist, so the background goes straight to the target.
    if (!drawn) return Clear(target_, background, part_);
    Resolve(*cameras[0]);
  }

  // Takes the lowest enabled camera, whose DepthOfField decides for the whole picture.
  void Resolve(const Camera& camera) {
    const DepthOfField* effect = camera.node().Get<DepthOfField>();
    if (!effect || !effect->enabled()) {
      if (target_ != kWindow) return Copy(smooth_->frame, target_, size_, GL_COLOR_BUFFER_BIT);
      // Many samples go into one only within the same format, which the window's need not have.
      const GLuint resolved = Picture(size_);
      Copy(smooth_->frame, resolved, size_, GL_COLOR_BUFFER_BIT);
      return Copy(resolved, kWindow, size_, GL_COLOR_BUFFER_BIT, part_.at);
    }
    if (!unblurred_) unblurred_.emplace(size_, true);
    if (!blur_pass_) blur_pass_.emplace();
    // The blur reads colour and depth as textures, which renderbuffers cannot be. A depth blit
    // needs equal formats, so both targets use GL_DEPTH_COMPONENT24.
    Copy(smooth_->frame, unblurred_->frame, size_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    UseViewport(part_);
    draw_calls += blur_pass_->Draw(unblurred_->color, unblurred_->depth, camera, *effect);
  }

  glm::ivec2 size_{0}, picture_size_{0};
  GLuint target_ = 0;
  Part part_;
  gl::Uploads uploads_;
  gl::ScenePass scene_pass_;
  gl::OverlayPass overlay_pass_;
  std::optional<gl::BlurPass> blur_pass_;
  std::optional<SmoothTarget> smooth_;
  std::optional<TextureTarget> unblurred_, picture_;
};

Renderer::Renderer(GlContext& context)
    : context_(context), pipeline_(std::make_unique<Pipeline>()) {}

Renderer::~Renderer() = default;

int Renderer::draw_calls() const { return pipeline_->draw_calls; }

void Renderer::DrawToWindow(const Box2& viewport) {
  // At least one pixel each way, since texture storage of size zero is an error.
  const glm::ivec2 at(viewport.min), size = glm::max(glm::ivec2(viewport.size()), 1);
  const glm::ivec2 window = context_.drawable_size();
  if (at != glm::ivec2(0) || size != window) Clear(kWindow, kBlack, {.size = window});
  pipeline_->Draw(kWindow, {at, size});
  context_.Present();
}

Bitmap Renderer::Capture() {
  Bitmap bitmap(Screen().width, Screen().height, kClear);
  const glm::ivec2 size(bitmap.width, bitmap.height);
  const GLuint picture = pipeline_->Picture(size);
  pipeline_->Draw(picture, {.size = size});
  glBindFramebuffer(GL_FRAMEBUFFER, picture);
  // Rows of four-byte pixels always meet OpenGL's default row alignment of 4, so they arrive
  // without padding.
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

  const size_t row = size_t{4} * bitmap.width;
  uint8_t* const pixels = bitmap.pixels.data();
  // OpenGL delivers the bottom row first, while the bitmap begins at the top. Of 5 rows, 0 swaps
  // with 4 and 1 with 3, and row 2 stays.
  for (size_t top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels + top * row, pixels + (top + 1) * row, pixels + bottom * row);
  }
  // Byte 3 of each pixel is its alpha; the capture comes out opaque whatever blending left there.
  for (size_t i = 3; i < bitmap.pixels.size(); i += 4) pixels[i] = 255;
  return bitmap;
}

}  // namespace engine
