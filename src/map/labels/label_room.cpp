/*
 * Works out which parts of the screen are taken by controls, markers and gallery labels, so that
 * labels can be placed around them. World points go through camera matrices cached for the frame,
 * drawn objects become boxes in screen pixels, and these are filed in a grid of cells for quick
 * lookup. The lists of controls and obstacles are also built once a frame, on the first request,
 * so anything that moves later in that frame is not seen until the next. The returned references
 * are to those caches and their contents change with the next frame's first request.
 */
#include "map/labels/label_room.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/text3d.h"
#include "engine/render/texture.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/hints/hint_chip.h"
#include "map/labels/markers.h"
#include "map/labels/user_annotation.h"
#include "map/labels/zone_label.h"
#include "screens/mapoverlay/map_overlay_screen.h"

namespace guide {
namespace {

// A missing control is allowed and adds nothing.
void AddShown(std::vector<Box2>& boxes, Node* control) {
  if (control && control->active_in_scene()) boxes.push_back(Rect::Of(*control).ScreenBox());
}

void AddMarker(std::vector<Box2>& boxes, const MapLabel& marker) {
  // An inactive marker, or one with no bubble showing, takes up no room.
  const Node* bubble = marker.active() ? marker.ShownBubble() : nullptr;
  const Drawable* picture = bubble ? bubble->Get<Drawable>() : nullptr;
  if (!picture) return;
  if (const auto drawn = DrawnOnScreen(*picture)) boxes.push_back(*drawn);
}

// A part that has shrunk away draws next to nothing.
std::optional<Box2> Showing(std::optional<Box2> box) {
  constexpr float kSmallest = 1;
  if (box && (box->size().x < kSmallest || box->size().y < kSmallest)) return std::nullopt;
  return box;
}

}  // namespace

const std::vector<Box2>& ControlsOnScreen() {
  // Every label asks in the same frame; the answer holds for the whole of it.
  static auto& cached = SceneStatic(std::pair<int64_t, std::vector<Box2>>{-1, {}});
  // The stored frame starts at -1, so the first request always builds the list.
  if (cached.first == Time::Frame()) return cached.second;
  cached.first = Time::Frame();
  std::vector<Box2>& controls = cached.second = {};
  if (const auto overlay = UIMapOverlayScreen::Instance; overlay && overlay->active()) {
    AddShown(controls, overlay->BackButton ? &overlay->BackButton->node() : nullptr);
    if (overlay->FollowMeUIButton && overlay->FollowMeUIButton->node().active_in_scene()) {
      // It rises whenever the nearby strip opens, so the room it rises into counts too.
      Box2 button = Rect::Of(overlay->FollowMeUIButton->node()).ScreenBox();
      button.max.y = std::max(button.max.y, overlay->FollowMeTopWithStripOpen());
      controls.push_back(button);
    }
  }
  // The chip stays in place with nothing to show, clear. Found once: the scene is large.
  static auto& chip = SceneStatic<Handle<HintChip>>();
  if (!chip) chip = FindComponent<HintChip>();
  // The capsule's own colour and the group's alpha hide the chip separately, so both must be above
  // zero for it to take room.
  if (chip && chip->background && chip->background->color.a > 0 &&
      chip->node().Require<CanvasGroup>().alpha > 0) {
    AddShown(controls, &chip->node());
  }
  return controls;
}

bool HandsOffTheMap() {
  // A slow finger moves the map only now and then; a pause between its steps is not a rest.
  constexpr double kRestSeconds = 0.25;
  const Handle<Tarvelon_Camera> camera = Tarvelon_Camera::Instance;
  // With no camera, or one never moved by hand, the map counts as at rest.
  return !camera || !camera->movedByHandAt || Time::Now() - *camera->movedByHandAt >= kRestSeconds;
}

namespace {

// The main camera's matrices, taken once a frame.
struct FrameView {
  int64_t frame = -1;
  Mat4 view{1};
  Mat4 view_projection{1};
  Vec3 eye{0};
  float pixels_per_unit_at_one = 1;
};

const FrameView& ViewThisFrame() {
  static auto& view = SceneStatic<FrameView>();
  if (view.frame == Time::Frame()) return view;
  // A main camera must exist by the time this is called; DrawnOnScreen checks for one first.
  const Camera& camera = *Camera::Main();
  view.frame = Time::Frame();
  view.view = camera.ViewMatrix();
  view.view_projection = camera.ProjectionMatrix() * view.view;
  view.eye = camera.node().position();
  // The pixels that one unit covers at distance one. With a height of 2000 and a field of view of
  // 90 degrees that is 1000, so at distance two it is 500.
  view.pixels_per_unit_at_one =
      Screen().height / (2 * std::tan(glm::radians(camera.field_of_view / 2)));
  return view;
}

Vec2 ToScreen(const Vec4& clip) {
  // Dividing by w gives -1 to 1 across the screen, which is moved to 0 to 1 and scaled to pixels.
  // A w of zero has no screen position and yields the origin.
  return clip.w == 0 ? Vec2(0) : (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen().size();
}

}  // namespace

ScreenPoint OnScreenThisFrame(Vec3 point) {
  const FrameView& view = ViewThisFrame();
  return {ToScreen(view.view_projection * Vec4(point, 1)),
          view.pixels_per_unit_at_one / std::max(glm::distance(view.eye, point), 1e-3f)};
}

Vec3 WorldToScreenThisFrame(Vec3 point) {
  const FrameView& view = ViewThisFrame();
  // The third value is depth in camera space, not a screen coordinate; DrawnOnScreen compares it
  // with the near plane.
  return {ToScreen(view.view_projection * Vec4(point, 1)), (view.view * Vec4(point, 1)).z};
}

const LabelObstacles& ObstaclesOnScreen() {
  static auto& cached = SceneStatic(std::pair<int64_t, LabelObstacles>{-1, {}});
  if (cached.first == Time::Frame()) return cached.second;
  cached.first = Time::Frame();
  LabelObstacles& obstacles = cached.second = {};
  obstacles.controls = ControlsOnScreen();
  if (ExploreLogic::Instance) {
    for (const auto& [name, marker] : ExploreLogic::Instance->adHocPois) {
      if (marker) AddMarker(obstacles.markers, *marker);
    }
    for (const AdminLabel* amenity : ExploreLogic::Instance->adminPOIList) {
      if (amenity) AddMarker(obstacles.markers, *amenity);
    }
  }
  if (UserAnnotation::Instance) AddMarker(obstacles.markers, *UserAnnotation::Instance);
  if (ExploreLogic::Instance) {
    for (ZoneLabel* zone : ExploreLogic::Instance->zoneList) {
      if (!zone || !zone->active() || !zone->ShownBubble()) continue;
      // An entry is kept even if neither box can be drawn, so a listed gallery may have no bubble
      // or caption box.
      obstacles.galleries.push_back({zone, Showing(DrawnOnScreen(*zone->zoneBubble)),
                                     Showing(DrawnOnScreen(*zone->node().Find("zone_caption")))});
    }
  }
  // The grid has to be sized for the screen before anything is filed in it.
  obstacles.boxes.Clear(Screen().size());
  for (const auto* kind : {&obstacles.controls, &obstacles.markers}) {
    for (const Box2& box : *kind) obstacles.boxes.Add(box);
  }
  for (int place = 0; place < static_cast<int>(obstacles.galleries.size()); ++place) {
    const LabelObstacles::Gallery& gallery = obstacles.galleries[place];
    // The owner is made from the gallery's place in the list, the same number that PlaceOf
    // returns, so the list must not be reordered after this.
    if (gallery.bubble) obstacles.boxes.Add(*gallery.bubble, LabelObstacles::BubbleOwner(place));
    if (gallery.caption) obstacles.boxes.Add(*gallery.caption, LabelObstacles::CaptionOwner(place));
  }
  return obstacles;
}

std::optional<int> LabelObstacles::PlaceOf(const ZoneLabel& label) const {
  const auto found = std::ranges::find(galleries, &label, &Gallery::label);
  // A zone that was inactive or had no bubble this frame was never listed and has no place.
  if (found == galleries.end()) return std::nullopt;
  return static_cast<int>(found - galleries.begin());
}

namespace {

// About a caption's height on the phone; the tablet's screen is a few more cells wide.
constexpr float kCellPixels = 96;

}  // namespace

int ScreenBoxes::Cell(float at) {
  // Far outside the screen a float would not fit; such boxes are clamped to the outer cells.
  constexpr float kFarthest = 1e6f;
  // Rounding down, not toward zero, keeps the cells even across the edge: 200 falls in cell 2 and
  // -10 in cell -1.
  return static_cast<int>(std::floor(std::clamp(at, -kFarthest, kFarthest) / kCellPixels));
}

void ScreenBoxes::Clear(Vec2 screen) {
  // The extra cell covers the remainder: a width of 1080 reaches cell 11 and so gets 12 columns.
  // Even an empty screen keeps one cell, which the clamping in SpanOf relies on.
  columns_ = std::max(1, Cell(screen.x) + 1);
  rows_ = std::max(1, Cell(screen.y) + 1);
  cells_.assign(static_cast<size_t>(columns_ * rows_), {});
  entries_.clear();
}

ScreenBoxes::Span ScreenBoxes::SpanOf(const Box2& box) const {
  // A box beyond the screen is filed in the nearest edge cells, so a cell can hold boxes that do
  // not touch it.
  const auto column = [this](float x) { return std::clamp(Cell(x), 0, columns_ - 1); };
  const auto row = [this](float y) { return std::clamp(Cell(y), 0, rows_ - 1); };
  return {{column(box.min.x), column(box.max.x)}, {row(box.min.y), row(box.max.y)}};
}

void ScreenBoxes::Add(const Box2& box, int owner) {
  const int index = static_cast<int>(entries_.size());
  // The box is stored once and its cells hold only its index, so a box that spans several cells
  // can be met more than once.
  entries_.push_back({box, owner});
  ForCells(*this, box, [index](std::vector<int>& cell) {
    cell.push_back(index);
    return false;
  });
}

namespace {

// The part of a square picture, from -0.5 to 0.5 both ways, that covers what lies behind it.
Box2 OpaqueArea(const Texture& texture) {
  static auto& known = SceneStatic<std::map<const Texture*, Box2>>();
  // Reading every pixel is slow, so the result is kept for each texture by its address.
  if (const auto found = known.find(&texture); found != known.end()) return found->second;
  constexpr float kCovers = 0.5f;
  const Bitmap& pixels = texture.bitmap();
  // The area starts inside out, so that the first covering pixel sets both corners.
  Box2 area{Vec2(0.5f), Vec2(-0.5f)};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.At(x, y).a < kCovers) continue;
      // Pixel centres, with rows counted down from the top: in a picture four pixels wide the
      // first column lies at -0.375.
      const Vec2 at{(x + 0.5f) / pixels.width - 0.5f, 0.5f - (y + 0.5f) / pixels.height};
      area = {glm::min(area.min, at), glm::max(area.max, at)};
    }
  }
  // Still inside out means that no pixel covers enough; the whole square is taken instead.
  if (area.min.x > area.max.x) area = {Vec2(-0.5f), Vec2(0.5f)};
  return known[&texture] = area;
}

// What the object draws, in its own space: for a round bubble, only its disc.
Bounds DrawnLocally(const Drawable& drawn) {
  const Bounds bounds = drawn.LocalBounds();
  const TexturePtr& texture = drawn.material().main_texture;
  // A text's quad is stretched to its own size.
  if (dynamic_cast<const Text3D*>(&drawn) || drawn.surfaces.at(0).mesh != Mesh::Quad() ||
      !texture || texture->bitmap().pixels.empty()) {
    return bounds;
  }
  // The area is in the unit quad's own coordinates, which is why other meshes returned above.
  const Box2 area = OpaqueArea(*texture);
  return {{area.min, bounds.min.z}, {area.max, bounds.max.z}};
}

}  // namespace

std::optional<Box2> DrawnOnScreen(const Drawable& drawn) {
  const Camera* camera = Camera::Main();
  if (!camera || !drawn.active()) return std::nullopt;
  // The corners themselves: a box around a turned picture would stand out beyond it.
  const Bounds bounds = DrawnLocally(drawn);
  const Mat4& placement = drawn.node().world_matrix();
  std::optional<Box2> box;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the number pick the larger side on x, y and z: corner 5 takes the larger x and z
    // and the smaller y.
    const Vec3 local =
        glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
    const Vec3 at = WorldToScreenThisFrame(Vec3(placement * Vec4(local, 1)));
    // Points behind the eye would project to mirrored places, so corners not beyond the near plane
    // are left out. If none remains, there is no box.
    if (at.z <= camera->near_clip) continue;
    box = box ? Box2{glm::min(box->min, Vec2(at)), glm::max(box->max, Vec2(at))}
              : Box2{Vec2(at), Vec2(at)};
  }
  return box;
}

std::optional<Box2> DrawnOnScreen(Node& object) {
  std::optional<Box2> box;
  for (const Drawable* drawn : object.GetAllInChildren<Drawable>()) {
    const auto part = DrawnOnScreen(*drawn);
    if (!part) continue;
    // The first visible part starts the box and later ones widen it; an object with no visible
    // part gives none.
    box = box ? Box2{glm::min(box->min, part->min), glm::max(box->max, part->max)} : part;
  }
  return box;
}

bool OverlapsAny(const Box2& box, const std::vector<Box2>& others) {
  return std::ranges::any_of(others, [&box](const Box2& other) {
    // Strict comparisons, so boxes that only share an edge do not overlap: 0 to 10 and 10 to 20
    // are clear of each other.
    return box.min.x < other.max.x && other.min.x < box.max.x && box.min.y < other.max.y &&
           other.min.y < box.max.y;
  });
}

}  // namespace guide
