/*
 * Draws shapes, gradients and text through cairo into an ARGB image in memory, then blurs, blends,
 * reads or encodes its pixels. The constructor sets a transform from frame units to pixels, which
 * the drawing calls rely on. Code that touches pixels directly gets them from Bytes, which flushes
 * cairo first, and marks the surface dirty after writing. Soften joins the two sides: it draws on
 * a second Canvas with the same frame, blurs that, and lays it back with Overlay.
 */
#include "paint/canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace sample {
namespace {

constexpr int kChannels = 4;  // blue, green, red, alpha; premultiplied

// One pass of a box filter along `count` pixels that lie `step` bytes apart.
void BlurLine(std::uint8_t* first, int count, int step, int radius) {
  // The pixels are copied first, because the results overwrite values that later windows still
  // have to read.
  std::vector<glm::ivec4> line(count);
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* pixel = first + i * step;
    line[i] = {pixel[0], pixel[1], pixel[2], pixel[3]};
  }
  // Past either end the end pixel repeats, so the window always holds 2 * radius + 1 samples and
  // the borders do not darken.
  const auto at = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
  const float share = 1.0f / (2 * radius + 1);
  glm::ivec4 sum(0);
  for (int i = -radius; i <= radius; ++i) sum += at(i);
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < kChannels; ++c) {
      first[i * step + c] = static_cast<std::uint8_t>(sum[c] * share + 0.5f);
    }
    // Slides the window by one pixel, so the cost does not grow with the radius. With radius 2 at
    // i = 5 the sum covers pixels 3 to 7; adding 8 and dropping 3 leaves 4 to 8.
    sum += at(i + radius + 1) - at(i - radius);
  }
}

}  // namespace

Ink::Ink(Color color)
    : pattern_(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a),
               cairo_pattern_destroy) {}

// Takes ownership of the gradient; copies of an Ink share it.
Ink::Ink(cairo_pattern_t* gradient, const std::vector<Color>& colors)
    : pattern_(gradient, cairo_pattern_destroy) {
  for (size_t i = 0; i < colors.size(); ++i) {
    const Color c = colors[i];
    // Stops run from 0 to 1, so four colours land at 0, 1/3, 2/3 and 1. At least two colours are
    // needed, since a single one would divide zero by zero.
    cairo_pattern_add_color_stop_rgba(gradient, i / (colors.size() - 1.0), c.r, c.g, c.b, c.a);
  }
}

Ink Ink::Linear(Vec2 from, Vec2 to, const std::vector<Color>& colors) {
  return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colors};
}

Ink Ink::Radial(Vec2 centre, float radius, const std::vector<Color>& colors) {
  return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colors};
}

// The members build on one another in the order the class declares them: size from frame, surface
// from size, context from surface. A 200 by 100 frame with a long side of 400 gives 400 by 200
// pixels.
Canvas::Canvas(const Rect& frame, int long_side)
    : frame_(frame),
      pixel_size_(
          glm::round(frame.size() * (long_side / std::max(frame.size().x, frame.size().y)))),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixel_size_.x, pixel_size_.y),
               cairo_surface_destroy),
      cairo_(cairo_create(surface_.get()), cairo_destroy) {
  // Each axis has its own scale because rounding can change the proportions a little: 300 by 100
  // units at a long side of 100 become 100 by 33 pixels. Cairo applies the later translation to
  // points first, so the frame's corner moves to the origin before scaling.
  cairo_scale(cairo_.get(), pixel_size_.x / frame.size().x, pixel_size_.y / frame.size().y);
  cairo_translate(cairo_.get(), -frame.min.x, -frame.min.y);
  cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
}

std::span<std::uint8_t> Canvas::Bytes() const {
  // Pending drawing must reach memory before the bytes are used. ARGB32 rows have no padding, so
  // width * 4 is the whole row.
  cairo_surface_flush(surface_.get());
  return {cairo_image_surface_get_data(surface_.get()),
          static_cast<size_t>(pixel_size_.x * pixel_size_.y * kChannels)};
}

Color Canvas::ColorAt(Vec2 point) const {
  // The far edge has a Uv of 1, one pixel too many, so it is clamped to the last pixel. Points
  // outside the frame read the nearest border pixel.
  const glm::ivec2 at =
      glm::clamp(glm::ivec2(Uv(point) * Vec2(pixel_size_)), glm::ivec2(0), pixel_size_ - 1);
  const std::uint8_t* pixel = &Bytes()[(at.y * pixel_size_.x + at.x) * kChannels];
  return Color(pixel[2], pixel[1], pixel[0], pixel[3]) / 255.0f;
}

void Canvas::Trace(const Path& path) {
  cairo_new_path(cairo_.get());
  // With no current point, the first cairo_line_to acts as a move. The path stays open, which
  // filling and clipping close by themselves but stroking does not.
  for (const Vec2 point : path) cairo_line_to(cairo_.get(), point.x, point.y);
}

void Canvas::Wash(const Ink& ink) {
  cairo_set_source(cairo_.get(), ink.pattern());
  cairo_paint(cairo_.get());
}

void Canvas::Fill(const Path& shape, const Ink& ink) {
  Trace(shape);
  cairo_set_source(cairo_.get(), ink.pattern());
  cairo_fill(cairo_.get());
}

void Canvas::Stroke(const Path& line, const Ink& ink, float width) {
  Trace(line);
  cairo_set_source(cairo_.get(), ink.pattern());
  cairo_set_line_width(cairo_.get(), width);
  cairo_stroke(cairo_.get());
}

void Canvas::Outline(Path shape, const Ink& ink, float width) {
  // Closes the line for Stroke, with the round cap hiding the seam. The shape must have at least
  // one point.
  shape.push_back(shape.front());
  Stroke(shape, ink, width);
}

void Canvas::Glow(Vec2 centre, Vec2 radii, Color color) {
  cairo_save(cairo_.get());
  // The patch is drawn around the origin with radius 1, and the scaling stretches path and
  // gradient together into an ellipse with the given radii.
  cairo_translate(cairo_.get(), centre.x, centre.y);
  cairo_scale(cairo_.get(), radii.x, radii.y);
  Fill(Oblong(-1, -1, 1, 1), Ink::Radial({0, 0}, 1,
                                         {color, Alpha(color, color.a * 0.8f),
                                          Alpha(color, color.a * 0.3f), Alpha(color, 0)}));
  cairo_restore(cairo_.get());
}

void Canvas::Caption(const std::string& text, Vec2 centre, float size, Color color) {
  cairo_select_font_face(cairo_.get(), "Inter", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo_.get(), size);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo_.get(), text.c_str(), &extents);
  // Only x is centred, by half the measured width; centre.y is the baseline. The font must be set
  // before measuring.
  cairo_move_to(cairo_.get(), centre.x - extents.width / 2, centre.y);
  cairo_set_source(cairo_.get(), Ink(color).pattern());
  cairo_show_text(cairo_.get(), text.c_str());
}

void Canvas::Within(const Path& shape, const std::function<void()>& draw) {
  cairo_save(cairo_.get());
  Trace(shape);
  // The clip narrows any clip already in force, so calls can nest, and the restore brings the
  // earlier one back.
  cairo_clip(cairo_.get());
  draw();
  cairo_restore(cairo_.get());
}

void Canvas::Soften(float radius, float opacity, const std::function<void(Canvas&)>& draw) {
  // A blurred sheet needs only a few pixels across its blur.
  constexpr float kPixelsPerRadius = 3;
  // For a frame 100 units long and a radius of 5, the sheet gets 100 / 5 * 3 = 60 pixels, but
  // never more than this canvas has.
  const float extent = std::max(frame_.size().x, frame_.size().y);
  Canvas sheet(frame_, std::min(std::max(pixel_size_.x, pixel_size_.y),
                                static_cast<int>(extent / radius * kPixelsPerRadius)));
  draw(sheet);
  sheet.Blur(radius);
  Overlay(sheet, opacity);
}

void Canvas::Blur(float radius) {
  constexpr int kPasses = 2;
  // Continuing Soften's example, 5 * 60 / 100 * 0.7 = 2.1 gives a box radius of 2 pixels. Running
  // rows and then columns, twice over, makes the square box look smoother.
  const int pixels = std::max(1, static_cast<int>(radius * pixel_size_.x / frame_.size().x * 0.7f));
  const int row = pixel_size_.x * kChannels;
  std::uint8_t* bytes = Bytes().data();
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int y = 0; y < pixel_size_.y; ++y) {
      BlurLine(bytes + y * row, pixel_size_.x, kChannels, pixels);
    }
    for (int x = 0; x < pixel_size_.x; ++x) {
      BlurLine(bytes + x * kChannels, pixel_size_.y, row, pixels);
    }
  }
  cairo_surface_mark_dirty(surface_.get());
}

void Canvas::Overlay(const Canvas& other, float opacity) {
  const Vec2 scale = other.frame_.size() / Vec2(other.pixel_size_);
  cairo_save(cairo_.get());
  cairo_translate(cairo_.get(), other.frame_.min.x, other.frame_.min.y);
  cairo_scale(cairo_.get(), scale.x, scale.y);
  cairo_set_source_surface(cairo_.get(), other.surface_.get(), 0, 0);
  // Without padding, the enlarged picture's border would blend into transparency. It also carries
  // the edge pixels on wherever this canvas reaches beyond the other's frame. It must follow the
  // call that sets the source, as it changes that source.
  cairo_pattern_set_extend(cairo_get_source(cairo_.get()), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cairo_.get(), opacity);
  cairo_restore(cairo_.get());
}

void Canvas::Modulate(const std::function<float(int, int)>& gain) {
  std::uint8_t* pixel = Bytes().data();
  for (int y = 0; y < pixel_size_.y; ++y) {
    for (int x = 0; x < pixel_size_.x; ++x, pixel += kChannels) {
      const float factor = gain(x, y);
      for (int c = 0; c < 3; ++c) {
        // Premultiplied colour may not exceed alpha: a value of 100 with alpha 120 and a gain of
        // 1.5 stops at 120, not 150. Alpha itself stays unchanged.
        pixel[c] = static_cast<std::uint8_t>(std::clamp<float>(pixel[c] * factor, 0, pixel[3]));
      }
    }
  }
  cairo_surface_mark_dirty(surface_.get());
}

std::string Canvas::Jpeg(int quality) const {
  // The library sets its encoder up on first use, which must not happen on two threads at once.
  [[maybe_unused]] static const int kReady = IMG_Init(IMG_INIT_JPG);
  // Borrows the canvas's pixels without copying. The format ignores alpha, so transparent parts
  // come out as if laid on black.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormatFrom(Bytes().data(), pixel_size_.x, pixel_size_.y, 32,
                                         pixel_size_.x * kChannels, SDL_PIXELFORMAT_XRGB8888),
      SDL_FreeSurface);
  // A memory stream cannot grow, so the buffer starts at the size of the raw pixels and is cut to
  // the written length at the end.
  std::string file(Bytes().size(), '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(file.data(), file.size()), SDL_RWclose);
  if (IMG_SaveJPG_RW(picture.get(), stream.get(), 0, quality) != 0) {
    throw std::runtime_error(IMG_GetError());
  }
  return file.substr(0, SDL_RWtell(stream.get()));
}

std::string Canvas::Png() const {
  std::string file;
  // Cairo delivers the file in pieces to a plain C callback, which cannot capture, so the string
  // travels as the closure pointer.
  const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(to)->append(bytes, bytes + count);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface_.get(), append, &file);
  return file;
}

}  // namespace sample
