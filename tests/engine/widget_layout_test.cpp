/*
 * Builds small trees of views on a canvas, lets frames run where layout has to settle, and
 * compares rectangles, painted vertices and shown text with figures worked out by hand. Layout
 * sizes are in points on a screen of 375 by 667; screen boxes and world positions are in pixels,
 * two to a point, with y running up.
 */
#include "engine/render/overlay.h"
#include "support/widget_test.h"

namespace guide {
namespace {

using WidgetLayout = support::WidgetTest;

OverlayList Painted() {
  OverlayList list;
  Scene::System<OverlaySource>().paint(list);
  return list;
}

TEST_F(WidgetLayout, SizesExistBeforeAwakeAndOutlastTheScaler) {
  struct Probe : Component {
    // Read in Awake, so the size has to be laid out before the component wakes: 375 - 2 * 20
    // across, and 667 less the padding, the fixed 100 and the gap of 10 down.
    void Awake() override { size = Rect::Of(node()).size(); }
    Vec2 size{0};
  };
  Handle<Probe> probe;
  const View canvas = Build([&](View root) {
    const View column = root.Column(10, 20).Fill();
    column.Box().Height(100);
    column.Box().Grow().With<Probe>().Bind(probe);
  });
  EXPECT_EQ(probe->size, Vec2(335, 667 - 40 - 110));
  canvas.Get<CanvasScaler>().SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Rect::Of(probe->node()).ScreenBox().min, Vec2(40, 40));
}

TEST_F(WidgetLayout, RectangleAndObjectPositionFollowEachOther) {
  const View parent = Build([](View) {}).Box().Size(200, 100);
  Rect& rect = parent.Box().Size(20, 10).Pin({1, 0}, {-5, 5}).rect();
  // The parent's lower right corner lies at (100, -50) from its centre, and the offset (-5, 5)
  // leads to (95, -45).
  EXPECT_EQ(Vec2(rect.node().local_position()), Vec2(95, -45));
  rect.node().SetLocalPosition({90, 0, 0});
  parent.Size(300, 200);
  EXPECT_EQ(rect.anchored_position(), Vec2(-10, 50));
  // Growing the parent moves that corner to (150, -100), which takes the child to (140, -50), or
  // twice that in pixels.
  EXPECT_EQ(Vec2(rect.node().position()), Screen().size() / 2.0f + Vec2(280, -100));
  rect.Fill({1, 2, 3, 4});
  rect.SetOffsetMax({-99, 0});
  EXPECT_EQ(rect.size(), Vec2(200, 196));
}

TEST_F(WidgetLayout, ChangesDeepInAListReachItsHeight) {
  const View list = ScrollColumn(Build([](View) {}));
  const View row = list.Row(8);
  row.Box().Size(300, 10);
  Text& text = row.Label("word").Get<Text>();
  const View below = list.Box().Height(50);
  const auto height = [&] { return Frames(1), list.rect().height(); };
  EXPECT_EQ(height(), 22 + 50);
  text.SetText("word word word");
  EXPECT_EQ(height(), 3 * 22 + 50);
  EXPECT_EQ(below.rect().offset_max().y, -3 * 22);
  below.Hidden();
  EXPECT_EQ(height(), 3 * 22);
  Destroy(&text.node());
  Frames(1);
  EXPECT_EQ(height(), 10);
}

TEST_F(WidgetLayout, GridFillsRowsAndAspectFitterCoversAroundItsPivot) {
  const View canvas = Build([](View) {});
  const View grid = canvas.Box().Top(kFitContent);
  // Seven such cells fill the width exactly, so rounding must not send the seventh to the second
  // row, which child 7 begins.
  grid.Add<GridLayout>(GridSettings{.cell_size = {375.0f / 7, 30}});
  for (int i = 0; i < 9; ++i) grid.Box();
  const View frame = canvas.Box().Size(100, 100);
  const View picture = frame.Box().Pin({0, 0.5f});
  picture.Add<AspectFitter>(AspectSettings{AspectSettings::Mode::kCoverParent, 2});
  Frames(1);
  EXPECT_EQ(grid.rect().height(), 60);
  EXPECT_EQ(grid.rect().children()[7]->offset_min(), Vec2(0, -60));
  EXPECT_EQ(picture.rect().size(), Vec2(200, 100));
  EXPECT_EQ(picture.rect().ScreenBox().min, frame.rect().ScreenBox().min);
}

TEST_F(WidgetLayout, OnlyRowsInViewArePaintedAndTheyShareOneBatch) {
  const View list = ScrollColumn(Build([](View) {}));
  const auto quads_with = [&](int more_rows) {
    while (more_rows-- > 0) AsListRow(list.Box()).title.Get<Text>().SetText("Gallery");
    return Painted().vertices().size();
  };
  const size_t screenful = quads_with(20);
  // The list now holds 120 rows and still paints no more than its first 20 did.
  EXPECT_EQ(quads_with(100), screenful);
  EXPECT_EQ(Painted().batches().size(), 1u);
}

TEST_F(WidgetLayout, CoveringPictureIsCutTowardsItsFocus) {
  Image& image = Build([](View) {}).Picture().Size(100, 100).Get<Image>();
  image.texture = Texture::Filled(10, 40, kWhite);
  image.focus = {0.5f, 1};
  const auto corners = Painted().vertices();
  ASSERT_EQ(corners.size(), 4u);
  // Scaled to cover, the 10 by 40 texture measures 100 by 400 and a quarter of it shows, at the
  // end where v is 0.
  EXPECT_EQ(corners[0].uv, Vec2(0, 0.25f));
  EXPECT_EQ(corners[2].uv, Vec2(1, 0));
}

TEST_F(WidgetLayout, SectionHeadersShowTheirNamesInCapitalsAsTheyWereGiven) {
  const View list = ScrollColumn(Build([](View) {}));
  for (const auto& [given, shown] : {std::pair{"Collections", "COLLECTIONS"},
                                     {"SPECIAL EXHIBITIONS", "SPECIAL EXHIBITIONS"},
                                     {"Works on Paper", "WORKS ON PAPER"},
                                     {"Salle d'été", "SALLE D'ÉTÉ"}}) {
    const Text& text = AsSectionHeader(list.Box(), given).node().child(0).Require<Text>();
    // The last pair needs capitals beyond ASCII; the text itself must stay as given, so only its
    // styled form changes.
    EXPECT_EQ(text.styled().text, shown);
    EXPECT_EQ(text.text(), given);
  }
}

}  // namespace
}  // namespace guide
