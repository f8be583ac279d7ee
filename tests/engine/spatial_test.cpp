/*
 * Checks ray and sphere queries against colliders, and path finding over a baked walking surface.
 * The collider test changes nodes and queries again without running a frame, so changes must count
 * at once. The path test bakes two floors joined only by links, then varies the link costs.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using support::SceneTest;

TEST_F(SceneTest, RaysAndSpheresFollowLayersMovesAndActivation) {
  const auto slab = [](const char* layer, float height) -> Node& {
    Node& node = CreateNode(layer);
    node.layer = Layer(layer);
    node.SetPosition({0, height, 0});
    // The box reaches from 1 below the node to the node itself, so a slab's top lies at its
    // height.
    node.Add<Collider>(Bounds{{-10, -1, -10}, {10, 0, 10}});
    return node;
  };
  Node& ground = slab("Ground", 0);
  Node& wall = slab("Wall", 20);
  const Ray down{{3, 500, 3}, -kUp};
  EXPECT_NEAR(PointOf(Raycast(down)).y, 20, 0.01);
  EXPECT_EQ(&Raycast(down, Layer("Ground"))->collider->node(), &ground);
  // The nearest point of the slab is its corner at (10, 20, 10), 3 and 4 units away and so at
  // distance 5: a radius of 5.1 reaches it and 4.9 does not.
  EXPECT_EQ(OverlapSphere({13, 20, 14}, 5.1f, Layer("Wall")).size(), 1u);
  EXPECT_EQ(OverlapSphere({13, 20, 14}, 4.9f, Layer("Wall")).size(), 0u);

  wall.SetPosition({0, 40, 0});
  EXPECT_NEAR(PointOf(Raycast(down)).y, 40, 0.01);
  wall.SetActive(false);
  EXPECT_EQ(RaycastAll(down).size(), 1u);
  wall.SetActive(true);
  DestroyImmediate(&ground);
  EXPECT_EQ(RaycastAll(down).size(), 1u);
}

TEST_F(SceneTest, APathGoesRoundWallsAndTakesTheCheaperLink) {
  NavSource source;
  for (const float y : {0.0f, 23.0f}) {
    source.AddWalkable(*Mesh::Box({{-50, y - 1, -30}, {50, y, 30}}), Mat4(1));
  }
  // Leaves a gap only between z 15 and 30, so the first corner after the start must lie beyond 15.
  source.AddObstacle(*Mesh::Box({{-1, 0, -30}, {1, 9, 15}}), Mat4(1));
  source.links = {{{40, 0, -20}, {40, 23, -10}, "Stairs"},
                  {{-40, 0, 20}, {-40, 23, 20}, "Elevator"}};
  NavMesh& surface = NavMesh::Get();
  surface.Bake(source);

  const auto around = surface.FindPath({-20, 0, 0}, {20, 0, 0});
  ASSERT_GT(around.size(), 2u);
  EXPECT_GT(around[1].position.z, 15);

  for (const auto& [cheap, dear] :
       {std::pair("Stairs", "Elevator"), std::pair("Elevator", "Stairs")}) {
    surface.SetLinkCost(cheap, 1);
    surface.SetLinkCost(dear, 999);
    std::string taken;
    // Corners without a link add nothing, so the joined text equals one name only if that link
    // alone was taken.
    for (const NavCorner& corner : surface.FindPath({-20, 0, 0}, {0, 23, 0})) taken += corner.link;
    EXPECT_EQ(taken, cheap);
  }

  EXPECT_FALSE(surface.SamplePosition({80, 0, 0}, 20));
  // The floor ends at x 50, but the surface stops about 2 short of it. From x 80 a radius of 20
  // cannot reach it.
  EXPECT_NEAR(surface.SamplePosition({80, 0, 0}, 50)->x, 48, 1.5);
  EXPECT_NEAR(surface.FindClosestEdge({20, 0, -24})->z, -28, 1.5);
}

}  // namespace
}  // namespace engine
