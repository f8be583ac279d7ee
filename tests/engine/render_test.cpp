/*
 * Renders small scenes and compares captured pixels, then checks image halving and the test for a
 * covered 3D view. The drawing tests change a camera or material between captures and expect the
 * next capture to show it. The other tests work on bitmaps and quad lists and capture nothing.
 */
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

struct Drawing : support::SceneTest {
  // Wherever nothing is drawn, a pixel reads blue.
  Drawing() { camera.background = kBlue; }

  Material& AddSquare(Vec3 position, const char* shader, Color color) {
    Node& node = CreateNode("square");
    node.SetPosition(position);
    node.SetLocalScale(Vec3(2));
    Material& material =
        node.Add<MeshRenderer>(Mesh::Quad(), std::make_shared<Material>(shader)).material();
    material.color = color;
    return material;
  }
  // Screen points count y from the bottom and bitmap rows from the top, hence the subtraction.
  // Each call captures anew, so it sees changes made since the last one.
  Color PixelAt(Vec2 point) {
    return renderer.Capture().At(static_cast<int>(point.x),
                                 Screen().height - static_cast<int>(point.y));
  }
  Color Middle() { return PixelAt(Screen().size() / 2.0f); }

  // Must stay above the renderer, which is built from it: members are initialised in the order
  // they are declared.
  GlContext context;
  Renderer renderer{context};
  Camera& camera = CreateNode("camera").Add<Camera>();
};

TEST_F(Drawing, PutsThingsWhereTheCameraSaysTheyAre) {
  const Vec3 up_and_right{2, 3, 10};
  AddSquare(up_and_right, "Unlit/Texture", kRed);
  const Vec2 point = camera.WorldToScreenPoint(up_and_right);
  EXPECT_TRUE(glm::all(glm::greaterThan(point, Screen().size() / 2.0f)));
  EXPECT_EQ(PixelAt(point), kRed);
  EXPECT_EQ(Middle(), kBlue);
  // The dot product of two unit vectors is 1 only when they point the same way, so the ray leads
  // back to the square.
  EXPECT_NEAR(glm::dot(camera.ScreenPointToRay(point).direction, glm::normalize(up_and_right)), 1,
              1e-5);

  // The square stands at depth 10, so a far plane at 5 cuts it off and one at 50 brings it back.
  // The mask then hides it by layer alone.
  camera.far_clip = 5;
  EXPECT_EQ(PixelAt(point), kBlue);
  camera.far_clip = 50;
  camera.culling_mask = Layer("Elsewhere");
  EXPECT_EQ(PixelAt(point), kBlue);
}

// The wall at depth 5 hides the marker at 10 until the marker's depth test always passes. The
// marker then shows white, and black once its fade amount is 1. Blue needs both last steps: an
// invisible marker, and a cutoff of 0.7 above the wall's alpha of 0.6.
TEST_F(Drawing, HonoursDepthTestCutoffAndFade) {
  Material& wall = AddSquare({0, 0, 5}, "Unlit/Transparent Cutout", kRed.WithAlpha(0.6f));
  Material& marker = AddSquare({0, 0, 10}, "Unlit/Marker", kBlack);
  marker.SetTexture("_FadeTex", Texture::Filled(2, 2, kGreen));
  EXPECT_EQ(Middle(), kRed);
  marker.SetFloat("_ZTest", kDepthAlways);
  EXPECT_EQ(Middle(), kWhite);
  marker.SetFloat("_FadeAmount", 1);
  EXPECT_EQ(Middle(), kBlack);
  marker.SetFloat("_Alpha", 0);
  wall.SetFloat("_Cutoff", 0.7f);
  EXPECT_EQ(Middle(), kBlue);
}

TEST_F(Drawing, BlursOnlyBeyondTheFocus) {
  AddSquare({1, 0, 10}, "Unlit/Texture", kRed);
  const Vec2 beside_edge = Screen().size() / 2.0f + Vec2(3, 0);
  DepthOfField& effect = camera.node().Add<DepthOfField>();
  EXPECT_EQ(PixelAt(beside_edge), kRed);
  effect.focus_distance = effect.falloff = 2;
  EXPECT_GT(PixelAt(beside_edge).b, 0.05f);
}

// An odd last row or column is left out of the mean: reds 200 and 255 do not count, and (0 + 40 +
// 80 + 120 + 2) / 4 gives 60, the 2 rounding to nearest. A side of 1 stays 1, so the 1 by 5 column
// becomes 1 by 2 and its 250 is dropped.
TEST(Mipmaps, EachLevelIsTheMeanOfTheOneAboveAndOddEdgesAreKept) {
  Bitmap three_by_two(3, 2, kClear);
  const uint8_t reds[] = {0, 40, 200, 80, 120, 255};
  for (int i = 0; i < 6; ++i) three_by_two.pixels[4 * i] = reds[i];
  const Bitmap half = HalfSize(three_by_two);
  ASSERT_EQ(glm::ivec2(half.width, half.height), glm::ivec2(1, 1));
  EXPECT_EQ(half.pixels[0], (0 + 40 + 80 + 120 + 2) / 4);

  Bitmap column = Bitmap::Coverage(1, 5);
  column.pixels = {10, 20, 30, 40, 250};
  const Bitmap halved = HalfSize(column);
  EXPECT_EQ(glm::ivec3(halved.width, halved.height, halved.channels), glm::ivec3(1, 2, 1));
  EXPECT_EQ(halved.pixels, (std::vector<uint8_t>{15, 35}));
}

struct Covering : support::SceneTest {
  static bool Hides(const TexturePtr& texture, Box2 box, float alpha = 1) {
    // The corners go round the box, so neighbours in the array share an edge.
    const Vec2 points[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    std::array<OverlayVertex, 4> corners;
    for (int i = 0; i < 4; ++i)
      corners[i] = {.position = points[i], .color = kWhite.WithAlpha(alpha)};
    OverlayList list;
    list.AddQuad(corners, texture, {Vec2(0), Screen().size()});
    return list.hides_scene();
  }
};

// The 3D view is left out only behind a quad that nothing shows through.
TEST_F(Covering, OnlyAnOpaqueQuadOverTheWholeScreenHidesTheScene) {
  Bitmap holed(4, 4, kRed);
  // Index 3 is the first pixel's alpha; 254 is one short of opaque and already enough to let the
  // scene show.
  holed.pixels[3] = 254;
  const TexturePtr opaque = Texture::Filled(4, 4, kRed), with_a_hole = Texture::From(holed);
  const Box2 screen{Vec2(0), Screen().size()}, inset{Vec2(4), Screen().size() - 4.0f};
  EXPECT_TRUE(Hides(nullptr, screen));
  EXPECT_TRUE(Hides(opaque, screen));
  EXPECT_FALSE(Hides(with_a_hole, screen));
  EXPECT_FALSE(Hides(opaque, inset));
  EXPECT_FALSE(Hides(opaque, screen, 0.99f));
  // A picture that is painted on again is looked at again.
  opaque->Edit().pixels[3] = 0;
  EXPECT_FALSE(Hides(opaque, screen));
}

}  // namespace
}  // namespace engine
