#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "common/color.h"
#include "common/geometry.h"

namespace sample {

// A flat colour, or a gradient whose colours are evenly spaced.
class Ink {
 public:
  Ink(Color color);
  static Ink Linear(Vec2 from, Vec2 to, const std::vector<Color>& colors);
  static Ink Radial(Vec2 centre, float radius, const std::vector<Color>& colors);

  cairo_pattern_t* pattern() const { return pattern_.get(); }

 private:
  Ink(cairo_pattern_t* gradient, const std::vector<Color>& colors);

  std::shared_ptr<cairo_pattern_t> pattern_;
};

// A picture being drawn, in the coordinates of its frame, with y down. It starts transparent.
class Canvas {
 public:
  // The picture takes the frame's shape, with `long_side` pixels along its longer side.
  Canvas(const Rect& frame, int long_side);

  const Rect& frame() const { return frame_; }
  glm::ivec2 pixel_size() const { return pixel_size_; }
  // Where a point of the frame lies in the picture, from 0 to 1.
  Vec2 Uv(Vec2 point) const { return (point - frame_.min) / frame_.size(); }
  Color ColorAt(Vec2 point) const;

  void Wash(const Ink& ink);
  void Fill(const Path& shape, const Ink& ink);
  void Stroke(const Path& line, const Ink& ink, float width);
  void Outline(Path shape, const Ink& ink, float width);
  // A soft patch that fades out towards its rim.
  void Glow(Vec2 centre, Vec2 radii, Color color);
  void Caption(const std::string& text, Vec2 centre, float size, Color color);
  // Whatever `draw` draws shows only inside `shape`.
  void Within(const Path& shape, const std::function<void()>& draw);
  // Lays on whatever `draw` draws on a sheet of its own, blurred by `radius` frame units.
  void Soften(float radius, float opacity, const std::function<void(Canvas&)>& draw);
  // Lays another picture on, by way of the two frames.
  void Overlay(const Canvas& other, float opacity = 1);
  // Multiplies each pixel's brightness by `gain` of its column and row.
  void Modulate(const std::function<float(int, int)>& gain);

  std::string Jpeg(int quality) const;
  std::string Png() const;

 private:
  void Trace(const Path& path);
  void Blur(float radius);
  std::span<std::uint8_t> Bytes() const;

  Rect frame_;
  glm::ivec2 pixel_size_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

}  // namespace sample
