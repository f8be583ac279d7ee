/*
 * Paints the map's bubbles, markers and route in code and registers them as textures under
 * resource paths. Most pictures are a Badge, a shadowed disc with a white rim and an icon glyph,
 * while others are bare glyphs or have a painter of their own. Registration stores a function that
 * returns a bitmap, and the painting happens when that function is called. The paths must match
 * those that the label templates and the amenity table load.
 */
#include "map/labels/marker_art.h"

#include "engine/render/sketch.h"
#include "engine/scene/resources.h"
#include "engine/text/raster.h"
#include "map/labels/markers.h"

namespace guide {
namespace {

// The marker shader paints this green with the material's colour.
constexpr Color kThemed{0, 1, 0, 1};
constexpr Color kInk = Color::Rgb(0x24282E);
constexpr Color kAmenity = Color::Rgb(0x59616C);
constexpr Color kHeart = Color::Rgb(0xC2404F);
constexpr Color kVisitor = Color::Rgb(0x2274E6);
constexpr Color kRoute = Color::Rgb(0x008FB8);
constexpr Color kShadow = Color::Rgb(0x14181C, 0.32f);

constexpr float kSide = 128;
constexpr Vec2 kMiddle{kSide / 2};

// Radii and the glyph's size are shares of the picture's side.
struct Badge {
  Color fill;
  std::string_view glyph;
  Color ink = kWhite;
  float radius = 0.42f;
  float rim = 0.05f;
  float glyph_size = 0.48f;
};

// Paints from back to front: shadow, white disc, coloured disc, glyph. The white left uncovered is
// the rim. With the default shares on a side of 128, the white disc has a radius of 53.76 and the
// fill 47.36, which leaves a rim of 6.4 pixels.
void Paint(Sketch& sketch, Vec2 center, const Badge& badge) {
  const float radius = badge.radius * kSide;
  sketch.Disc(center, radius + 1, kShadow, 0.14f * kSide);
  sketch.Disc(center, radius, kWhite, 1.5f);
  sketch.Disc(center, radius - badge.rim * kSide, badge.fill, 1.5f);
  if (badge.glyph.empty()) return;
  // Halving, cutting to a whole number and doubling makes the size even, so the glyph has a whole
  // number of pixels on each side of its middle. A share of 0.48 is 61.44 pixels and becomes 60.
  sketch.Stamp(RasterizeIcon(badge.glyph, 2 * static_cast<int>(badge.glyph_size * kSide / 2)),
               center, badge.ink);
}

void Add(std::string_view path, std::function<Bitmap()> paint) {
  Resources::Register<Texture>(std::string(path), [paint] { return Texture::From(paint()); });
}

// The badge is copied into the function, but its glyph is only a view. The text behind it must
// outlive the registration, as string literals and the amenity table do.
void Add(std::string_view path, Badge badge) {
  Add(path, [badge] {
    Sketch sketch(Vec2(kSide), kShadow);
    Paint(sketch, kMiddle, badge);
    return sketch.Take();
  });
}

// The visitor's pictures are twice as wide as the others, to leave room for the cone of view.
Bitmap VisitorPicture(const Badge& badge, bool with_halo, bool with_cone) {
  // The picture is 256 pixels square, yet Paint still measures the badge by kSide. The disc thus
  // fills half the usual share of the picture, which the scale of 2 on the visitor's heads makes
  // up for.
  constexpr Vec2 kCenter = kMiddle * 2.0f;
  Sketch sketch(kCenter * 2.0f, kVisitor);
  if (with_halo) sketch.Disc(kCenter, 0.46f * kSide, kVisitor.WithAlpha(0.16f), 2);
  if (with_cone) {
    // The cone opens toward negative y, and a point is inside while 0.62 times its distance that
    // way exceeds its distance sideways. It fades evenly to nothing at 128 pixels from the middle.
    // At 64 pixels straight out the strength is 0.5; at 40 pixels to the side of that point it is
    // 0, because 39.68 is less than 40.
    sketch.Fill(kVisitor.WithAlpha(0.85f), [](Vec2 point) {
      const Vec2 away = point - kMiddle * 2.0f;
      const float within_sides = Clamp01(-away.y * 0.62f - std::abs(away.x));
      return within_sides * (1 - glm::length(away) / kSide);
    });
  }
  // Painted last, so that the disc covers the halo's middle and the tip of the cone.
  Paint(sketch, kCenter, badge);
  return sketch.Take();
}

void AddVisitorArt() {
  // Static, so that the lambdas below can use it without capturing it.
  static constexpr Badge kDot{.fill = kVisitor, .radius = 0.27f, .rim = 0.06f};
  Add("Materials/ic_map_marker_user", [] {
    return VisitorPicture({kVisitor, "directions_walk"}, false, false);
  });
  Add("Materials/ic_map_marker_user_followme", [] { return VisitorPicture(kDot, true, true); });
  Add("Materials/ic_map_marker_user_followme4", [] { return VisitorPicture(kDot, true, false); });
  // Made by the plain Add, so this picture is 128 pixels square, half the width of the three
  // before it.
  Add("Materials/ic_map_marker_user_followme3", {kVisitor, "directions_walk"});
  Add("Materials/ic_question_mark_white", {kVisitor, "question_mark"});
}

// One dash with its gap, on a white band that keeps it readable over any floor.
TexturePtr RouteDashes() {
  constexpr Vec2 kSize{64, 48};
  Sketch sketch(kSize, kWhite);
  sketch.RoundedBox(kSize / 2.0f, {kSize.x, 19}, 0, kWhite.WithAlpha(0.92f), 2);
  sketch.RoundedBox(kSize / 2.0f, {24, 12}, 10, kRoute, 2);
  // Repeating is what lets this one dash cover a line of any length.
  return std::make_shared<Texture>(sketch.Take(), Texture::Sampling{.repeat = true});
}

void AddRouteArt() {
  Resources::Register<Texture>("Materials/wayfinding_path", RouteDashes);
  Add("navigation_icons/ic_map_marker_end_cyan", {kRoute, "flag"});
  // Each word serves both as part of the path and as the glyph's name, so a new way needs a name
  // that the icon font knows.
  for (const char* way : {"escalator", "stairs", "elevator"}) {
    Add(fmt::format("navigation_icons/ic_map_marker_{}_cyan", way), {kRoute, way});
    Add(fmt::format("navigation_icons/ic_nav_{}_black", way),
        [way] { return RasterizeIcon(way, kSide); });
  }
  for (const auto& [name, glyph] : {std::pair("ic_location", "my_location"),
                                    {"ic_nav_end", "flag"},
                                    {"ic_nav_arrow_straight_up", "straight"},
                                    {"ic_nav_turn_around", "u_turn_left"},
                                    {"ic_nav_turn_left", "turn_left"},
                                    {"ic_nav_turn_right", "turn_right"}}) {
    // A bare glyph with no disc, rim or shadow.
    Add(fmt::format("navigation_icons/{}", name), [glyph] { return RasterizeIcon(glyph, kSide); });
  }
}

}  // namespace

void RegisterMarkerArt() {
  // The themed fill takes the colour of the material, so one picture can serve zones of different
  // colours.
  Add("Materials/ic_map_dot_zone",
      {.fill = kThemed, .glyph = "add", .radius = 0.33f, .rim = 0.04f, .glyph_size = 0.42f});
  Add("Materials/ic_map_dot_poi", {.fill = kWhite, .glyph = "image", .ink = kInk});
  // When highlighted, the themed colour fills the disc and the glyph falls back to the default
  // white ink, where the plain picture has dark ink on white.
  Add("Materials/ic_map_dot_poi_highlighted", {kThemed, "image"});
  Add("Materials/ic_map_dot_mylist", {.fill = kWhite, .glyph = "favorite", .ink = kHeart});
  Add("Materials/ic_map_dot_mylist_highlighted", {kThemed, "favorite"});
  Add("Materials/ic_map_dot_nearby", {.fill = kThemed, .radius = 0.3f, .rim = 0.04f});
  Add("Materials/ic_location", {kVisitor, "place"});
  Add("ic_map_poi", {kInk, "place"});
  Add("Materials/ic_label_more", [] { return RasterizeIcon("chevron_right", kSide); });
  // The same box is painted twice, and only the soft edge of the shadow shows around the white
  // one. The margin of 10 pixels leaves room for it.
  Add("Materials/label_frame", [] {
    Sketch sketch(Vec2(kSide), kShadow);
    sketch.RoundedBox(kMiddle, kMiddle - 10.0f, 36, kShadow, 16);
    sketch.RoundedBox(kMiddle, kMiddle - 10.0f, 36, kWhite);
    return sketch.Take();
  });
  // Takes path and glyph from the table in markers.cpp, so a row added there gets its picture with
  // no change here.
  for (const AdminLabel::Icon& icon : AdminLabel::adminIcons) {
    Add(icon.resource, {.fill = kAmenity, .glyph = icon.glyph, .rim = 0.04f, .glyph_size = 0.52f});
  }
  AddVisitorArt();
  AddRouteArt();
}

}  // namespace guide
