/*
 * Checks the life of scene objects: the order of their hooks, and when routines, tweens and
 * messages reach them. Witness components write each hook into a shared trace, which the tests
 * compare after stepping the scene by hand. The later tests count frames or read positions
 * instead. The last one checks rotation angles without a scene.
 */
#include "support/scene_test.h"

#include "engine/tween/tween.h"

namespace engine {
namespace {

using support::SceneTest;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Writes down its hooks, and can do something in one of them.
struct Witness : Component {
  explicit Witness(Trace& trace) : trace(trace) {
    Expose<int>("Number", [this](int number) { Note(std::to_string(number)); });
  }
  // The entry is written before the action runs, so it is there even if the action throws. Nothing
  // here touches the witness after act, which may have destroyed it. An empty act_in matches no
  // hook.
  void Note(const std::string& hook) {
    trace.push_back(node().name() + "." + hook);
    if (hook == act_in) act();
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

  Trace& trace;
  std::string act_in;
  Action act;
};

// Counts only after a wait has ended, so a routine stopped after two frames has counted 2. It has
// no end of its own, and the counter must outlive it.
Routine CountFrames(int* count) {
  for (;; ++*count) co_await NextFrame();
}

struct Hooks : testing::Test {
  // Declared before the scene and so destroyed after it: witnesses hold a reference to this trace
  // until they are gone.
  Trace trace;
  support::LogCapture log;
  Scene scene{{}};
};

// Hooks wait until the building callback returns, so "built" comes first. Destroy only marks b,
// which still gets its whole frame before Disable and Destroy.
TEST_F(Hooks, RunInFrameOrderOnceTheTemplateIsWhole) {
  Node& root = scene.root().AddChild("a", [&](Node& a) {
    a.Add<Witness>(trace);
    a.AddChild("b").Add<Witness>(trace);
    trace.push_back("built");
  });
  root.Require<Witness>().After(0, [&] { trace.push_back("routine"); });
  Tween(root, 0, [&](float) { trace.push_back("tween"); });
  Destroy(root.Find("b"));
  scene.Step(0.1f);
  EXPECT_THAT(trace, ElementsAre("built", "a.Awake", "a.Enable", "b.Awake", "b.Enable", "a.Start",
                                 "b.Start", "a.Update", "b.Update", "routine", "tween", "a.Late",
                                 "b.Late", "b.Disable", "b.Destroy"));
}

TEST_F(Hooks, AnObjectMayDestroyItselfInAnyOfThem) {
  for (const char* hook : {"Awake", "Enable", "Start", "Update", "Late", "Disable", "Destroy"}) {
    trace.clear();
    Handle<Node> node = scene.root().AddChild("a", [&](Node& a) {
      Witness& witness = a.Add<Witness>(trace);
      witness.act_in = hook;
      witness.act = [&a] { DestroyImmediate(&a); };
    });
    scene.Step(0.1f);
    // Needed for the Disable and Destroy cases, where nothing has set off the hook yet. In the
    // other cases the node is already gone and the handle is empty.
    Destroy(node);
    scene.Step(0.1f);
    EXPECT_FALSE(node) << hook;
    EXPECT_EQ(trace.back(), "a.Destroy") << hook;
    EXPECT_EQ(std::ranges::count(trace, "a.Destroy"), 1) << hook;
  }
  EXPECT_THAT(scene.errors(), testing::IsEmpty());
}

TEST_F(Hooks, AnExceptionEndsOnlyItsOwnCall) {
  Witness& witness = CreateNode("a").Add<Witness>(trace);
  witness.act_in = "Update";
  // Using an empty handle throws, and the error names the handle's type. The same witness must
  // still get its LateUpdate in that step.
  witness.act = [] { Handle<Node>()->SetActive(true); };
  scene.Step(0.1f);
  EXPECT_EQ(trace.back(), "a.Late");
  EXPECT_THAT(scene.errors(), ElementsAre(testing::HasSubstr("engine::Node")));
}

TEST_F(Hooks, MessagesReachActiveDescendantsOnly) {
  Node& a = CreateNode("a");
  a.AddChild("b").Add<Witness>(trace);
  a.AddChild("c").Add<Witness>(trace).node().SetActive(false);
  // Drops the hooks noted while the nodes were set up, leaving only what the messages cause.
  trace.clear();
  a.BroadcastMessage("Number", 7);
  a.BroadcastMessage("NobodyHasThis");
  EXPECT_THAT(trace, ElementsAre("b.7"));
}

TEST_F(SceneTest, RoutinesStopByNameAndWithTheirObject) {
  Component& owner = CreateNode("a").Add<Component>();
  int named = 0, unnamed = 0;
  owner.StartRoutine(CountFrames(&named), "count");
  owner.StartRoutine(CountFrames(&unnamed));
  Frames(2);
  owner.StopRoutine("count");
  Frames(2);
  // Deactivation ends the unnamed routine for good: it keeps the 4 it had, although its object is
  // active for two more frames.
  owner.node().SetActive(false);
  owner.node().SetActive(true);
  Frames(2);
  EXPECT_EQ(named, 2);
  EXPECT_EQ(unnamed, 4);
}

TEST_F(SceneTest, ANestedRoutineRunsAsPartOfItsCaller) {
  int64_t done_in_frame = 0;
  // The pointer is a parameter because parameters are copied into the coroutine's frame, while
  // captures would stay in the lambda object. The two half-second waits add up to frame 60.
  const auto outer = [](int64_t* frame) -> Routine {
    co_await ExecuteAfterTime(0.5f, nullptr);
    co_await Wait(0.5f);
    *frame = Time::Frame();
  };
  CreateNode("a").Add<Component>().StartRoutine(outer(&done_in_frame));
  Pass(2);
  EXPECT_EQ(done_in_frame, 60);
}

TEST_F(SceneTest, TweensOutliveDeactivationButNotTheirOwner) {
  Node& hidden = CreateNode("hidden");
  Node& doomed = CreateNode("doomed");
  int completions = 0;
  for (Node* node : {&hidden, &doomed})
    MoveTo(*node, {8, 0, 0}, 1).OnComplete([&] { ++completions; });
  Pass(0.5f);
  // Halfway through its time the move has covered 6 of 8 units, not 4, because it starts fast and
  // slows down.
  EXPECT_NEAR(hidden.position().x, 6, 1e-3);
  hidden.SetActive(false);
  Destroy(&doomed);
  Pass(1);
  EXPECT_EQ(hidden.position().x, 8);
  EXPECT_EQ(completions, 1);
}

TEST(Rotations, PitchLooksDownAndAnglesComeBack) {
  const Vec3 forward = Euler({30, 90, 0}) * kForward;
  EXPECT_NEAR(forward.y, -0.5f, 1e-5);
  EXPECT_GT(forward.x, 0.8f);
  // At a pitch of 90, yaw and roll turn about the same axis, so the yaw of 120 must come back with
  // a roll of 0. The 350 must not come back as -10.
  for (const Vec3 angles : {Vec3{55, 262, 0}, Vec3{90, 120, 0}, Vec3{350, 10, 200}}) {
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f);
  }
}

}  // namespace
}  // namespace engine
