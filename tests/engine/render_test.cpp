#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

struct Drawing : support::SceneTest {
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
  Color PixelAt(Vec2 point) {
    return renderer.Capture().At(static_cast<int>(point.x),
                                 Screen().height - static_cast<int>(point.y));
  }
  Color Middle() { return PixelAt(Screen().size() / 2.0f); }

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
  EXPECT_NEAR(glm::dot(camera.ScreenPointToRay(point).direction, glm::normalize(up_and_right)), 1,
              1e-5);

  camera.far_clip = 5;
  EXPECT_EQ(PixelAt(point), kBlue);
  camera.far_clip = 50;
  camera.culling_mask = Layer("Elsewhere");
  EXPECT_EQ(PixelAt(point), kBlue);
}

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

}  // namespace
}  // namespace engine
