/*
 * Builds, lays out and animates the title box of a map label. Awake finds the template's parts,
 * and Start fills in the texts, measures them and fits the frame around them, leaving the box
 * shut. After that, AnimateIn, AnimateOut, Expand and Collapse only set targets, and Animate moves
 * the current scale and icon opacity toward them. The overview label reuses all this and chooses
 * by camera zoom when to open.
 */
#include "map/labels/box_label.h"

#include "engine/physics/collider.h"
#include "engine/text/unicode.h"
#include "map/camera/map_camera.h"

namespace guide {
namespace {

constexpr size_t kLongestTitle = 28;
constexpr float kSmallestShownBox = 0.1f;
// In the top-down view the box stands this many reference pixels above its point.
constexpr float kTopDownLift = 50;
constexpr float kIconInset = 13;
constexpr float kColliderDepth = 3;

// Each vertex's column from the left and row from the top.
constexpr glm::ivec2 kGrid[16] = {{3, 3}, {0, 0}, {0, 3}, {3, 0}, {2, 3}, {2, 0}, {1, 3}, {1, 0},
                                  {0, 1}, {3, 1}, {2, 1}, {1, 1}, {3, 2}, {2, 2}, {0, 2}, {1, 2}};

uint32_t VertexAt(int column, int row) {
  // The grid names all sixteen column and row pairs, so the search succeeds for 0 to 3 both ways.
  return static_cast<uint32_t>(std::ranges::find(kGrid, glm::ivec2(column, row)) - kGrid);
}

}  // namespace

std::string ShortTitle(const std::string& title) {
  // A text never has more characters than bytes, so a short byte count settles it without
  // decoding. The dots come on top of the limit: a cut title is 31 characters long.
  if (title.size() <= kLongestTitle || CharacterCount(title) <= kLongestTitle) return title;
  return FirstCharacters(title, kLongestTitle) + "...";
}

MeshPtr BoxLabel::NineSlice(Vec2 inner, Vec2 border) {
  // An inner half size of {2, 1} with a border of {0.5, 0.5} gives columns at -2.5, -2, 2 and 2.5.
  // Both inner columns take texture coordinate 0.5, so the middle stretches while the corners keep
  // their size.
  const Vec2 outer = inner + border;
  const float xs[] = {-outer.x, -inner.x, inner.x, outer.x};
  const float ys[] = {outer.y, inner.y, -inner.y, -outer.y};
  constexpr float kCoordinates[] = {0, 0.5f, 0.5f, 1};
  std::vector<Vertex> vertices;
  for (const glm::ivec2 at : kGrid) {
    vertices.push_back(
        {{xs[at.x], ys[at.y], 0}, kForward, {kCoordinates[at.x], kCoordinates[at.y]}});
  }
  std::vector<uint32_t> indices;
  for (int cell = 0; cell < 9; ++cell) {
    const int x = cell % 3, y = cell / 3;
    // Two triangles a cell, 54 indices in all, wound the same way round.
    indices.insert(indices.end(), {VertexAt(x, y), VertexAt(x, y + 1), VertexAt(x + 1, y + 1),
                                   VertexAt(x, y), VertexAt(x + 1, y + 1), VertexAt(x + 1, y)});
  }
  return Mesh::From(std::move(vertices), std::move(indices));
}

void BoxLabel::Awake() {
  MapLabel::Awake();
  box = node().Find("box");
  quad = box->Find("POI_Quad");
  aux = box->Find("Aux");
  frame_ = quad->Get<Drawable>();
  icon_ = aux->Get<Drawable>();
  textObj = box->Find("POI_Text");
  subtitleObj = box->Find("Subtitle");
  poiTextMesh = textObj->Get<Text3D>();
  subtitleTextMesh = subtitleObj->Get<Text3D>();
}

void BoxLabel::Start() {
  MapLabel::Start();
  poiTextMesh->SetText(ShortTitle(title));
  subtitleTextMesh->SetText(ToUpper(Subtitle));
  // Measured after the text is set, since InitializeLayout sizes the frame from it.
  textBounds = poiTextMesh->LocalBounds();

  frame_->material().render_queue = LABEL_RENDER_QUEUE;
  icon_->material().render_queue = AUX_RENDER_QUEUE;
  poiTextMesh->material().render_queue = TEXT_RENDER_QUEUE;
  subtitleTextMesh->material().render_queue = SUBTEXT_RENDER_QUEUE;
  lineRenderer->material().render_queue = LINE_RENDER_QUEUE;
  poiTextMesh->material().color = TextColor;
  icon_->material().SetFloat("_Alpha", 0);
  icon_->material().SetFloat("_ZTest", kDepthAlways);
  lineRenderer->material().SetFloat("_ZTest", kDepthLessOrEqual);

  box->SetLocalScale(zeroScale);
  ShowBoxParts(false);
  InitializeLayout();
  box->SetActive(true);
}

// Everything is measured in the box's own space, so its pose does not matter.
void BoxLabel::InitializeLayout() {
  // The template mesh must follow the order of kGrid: vertices 1 and 7 lie a border's width apart
  // on the top edge, 1 and 8 a border's height apart on the left, and 11 is an inner corner. This
  // reference points into the mesh that is replaced below, so read it before then.
  const std::vector<Vertex>& pattern = frame_->surfaces[0].mesh->vertices();
  const Vec2 border{std::abs(pattern[1].position.x - pattern[7].position.x),
                    pattern[1].position.y - pattern[8].position.y};
  const float inner_half_height = pattern[11].position.y;
  const Vec3 title_half = textBounds.size() / 2.0f;
  const Vec3 subtitle_half = subtitleTextMesh->LocalBounds().size() / 2.0f;
  const Vec3 text_half = glm::max(title_half, subtitle_half);
  const float icon_half = aux->local_scale().x / 2;

  frame_->surfaces[0].mesh = NineSlice({text_half.x + icon_half / 3, inner_half_height}, border);
  const Bounds frame = frame_->LocalBounds();
  if (!quad->Get<Collider>()) {
    // The frame is flat, so the collider is given some depth of its own.
    const Vec3 half_depth{0, 0, kColliderDepth / 2};
    quad->Add<Collider>(Bounds{frame.min - half_depth, frame.max + half_depth});
  }

  // The frame is centred on zero, so this is a fixed inset from its left edge: with a half width
  // of 100 the icon sits at -87. Both texts then start at the icon's right edge.
  const float icon_x = kIconInset - frame.max.x;
  const float lift = title_half.y / 2;
  aux->SetLocalPosition({icon_x, 0, 0});
  poiTextMesh->node().SetLocalPosition({icon_x + icon_half + title_half.x, lift, 0});
  subtitleTextMesh->node().SetLocalPosition(
      {icon_x + icon_half + subtitle_half.x, lift - text_half.y - subtitle_half.y / 2, 0});
}

void BoxLabel::ShowBoxParts(bool shown) {
  frame_->SetEnabled(shown);
  poiTextMesh->SetEnabled(shown);
  subtitleTextMesh->SetEnabled(shown);
}

void BoxLabel::RefreshVisibilityOnFloor() {
  MapLabel::RefreshVisibilityOnFloor();
  if (ShouldAnimateOut()) SetToDefaults();
}

void BoxLabel::Animate() {
  MapLabel::Animate();
  // Nearly every box is shut nearly all the time, and only has to keep to the head of its stick.
  const bool shut =
      !isExpanded && currentBoxScaleFactor + destinationBoxScale + currentAuxAlpha == 0;
  if (shut && currentHeight == 0) return box->SetLocalPosition(kZero);

  Approach(currentBoxScaleFactor, destinationBoxScale);
  Approach(currentAuxAlpha, destinationAuxAlpha);
  const bool shown = currentBoxScaleFactor >= kSmallestShownBox;
  // The parts are switched only when the box crosses the smallest shown size, not on every frame.
  if (shown != frame_->enabled()) ShowBoxParts(shown);
  icon_->material().alpha = currentAuxAlpha;
  if (shown) box->SetRotation(LookRotation(-mainCam->forward(), mainCam->up()));
  box->SetLocalScale(BOX_CONSTANT_SCALE_FACTOR * currentBoxScaleFactor *
                     currentScreenSpaceScaleFactor);

  const bool top_down = Tarvelon_Camera::isTopDown;
  box->SetLocalPosition(top_down && isHeightAnimationAllowed
                            ? mainCam->up() * currentScreenSpaceScaleFactor.y * kTopDownLift
                            : kUp * currentHeight);
  // Seen from above, the stick ends at an open box and shrinks to nothing under a shut one.
  if (top_down) lineRenderer->points[1] = isExpanded ? box->local_position() : kZero;
}

void BoxLabel::AnimateIn() {
  MapLabel::AnimateIn();
  SetTarget(destinationBoxScale, 1);
  // Opening the box leaves its icon clear; only Expand brings the icon in.
  SetTarget(destinationAuxAlpha, 0);
}

void BoxLabel::AnimateOut() {
  MapLabel::AnimateOut();
  SetTarget(destinationBoxScale, 0);
  SetTarget(destinationAuxAlpha, 0);
}

void BoxLabel::Expand() {
  isExpanded = true;
  SetTarget(destinationAuxAlpha, 1);
  SetTarget(destinationBoxScale, 1);
}

void BoxLabel::Collapse() {
  // SetToDefaults leaves the box's scale target alone, so shutting the box takes the extra step
  // below.
  SetToDefaults();
  SetTarget(destinationBoxScale, 0);
}

void BoxLabel::SetToDefaults() {
  isExpanded = false;
  SetTarget(destinationAuxAlpha, 0);
}

bool OverviewLabel::ShouldAnimateIn() const {
  return Tarvelon_Camera::ZOOM_PERCENT > Tarvelon_Camera::getZoneOverviewSwapThreshold();
}

void OverviewLabel::AnimateIn() {
  BoxLabel::AnimateIn();
  // This has to follow the base call, which sets the icon's target to 0; the other way round the
  // icon would stay clear.
  Expand();
}

}  // namespace guide
