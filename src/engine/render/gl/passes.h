#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/objects.h"
#include "engine/render/overlay.h"

// Each pass draws into the bound framebuffer and answers how many draw calls it took.
namespace engine::gl {

// What one camera sees.
class ScenePass {
 public:
  // A surface and where it stands.
  struct Item {
    Surface surface;
    Mat4 placement;
    float distance;
  };

  // The surfaces in the camera's view, in drawing order.
  static std::vector<Item> Collect(const Camera& camera);
  int Draw(const Camera& camera, const std::vector<Item>& items, Uploads& uploads);

 private:
  Program& ProgramFor(const Material& material);

  std::map<int, Program> programs_;
};

// Copies a picture, blurred by its depth.
class BlurPass {
 public:
  BlurPass();
  int Draw(GLuint color, GLuint depth, const Camera& camera, const DepthOfField& effect);

 private:
  Program program_;
  VertexArray no_vertices_;
};

// The widgets' quads.
class OverlayPass {
 public:
  OverlayPass();
  // `scale` is the target's pixels per pixel of the device, and `origin` the target's pixel where
  // the device's screen begins.
  int Draw(const OverlayList& list, Vec2 scale, glm::ivec2 origin, Uploads& uploads);

 private:
  Program program_;
  VertexArray layout_;
  Buffer vertices_, indices_;
  size_t indexed_quads_ = 0;
};

}  // namespace engine::gl
