/*
 * Carries decimal coordinates between text, a wide integer with a scale, and four stored words,
 * and turns an object's scene position into latitude and longitude. Parsing and storing work on
 * integers alone, so digits are rounded only when a number is read as floating point.
 */
#include "map/geo_reference.h"

#include "engine/render/camera.h"
#include "map/explore_logic.h"

namespace guide {
namespace {

constexpr int kLargestScale = 28;
constexpr int kScaleShift = 16;
constexpr uint32_t kSignBit = 1u << 31;

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  Decimal number{.negative = text.starts_with('-')};
  if (number.negative) text.remove_prefix(1);
  bool past_point = false, has_digits = false;
  for (const char character : text) {
    // Only the first point is skipped; a second one falls through to the digit test and fails the
    // parse.
    if (character == '.' && !std::exchange(past_point, true)) continue;
    if (character < '0' || character > '9') return std::nullopt;
    has_digits = true;
    number.magnitude = number.magnitude * 10 + (character - '0');
    number.scale += past_point;
    // Testing after each digit keeps the next multiplication by ten well inside 128 bits.
    // "-73.2512" ends as magnitude 732512 with scale 4.
    if (number.magnitude >> 96 != 0 || number.scale > kLargestScale) return std::nullopt;
  }
  return has_digits ? std::optional(number) : std::nullopt;
}

long double Decimal::ToReal() const {
  return (negative ? -1 : 1) * static_cast<long double>(magnitude) / std::pow(10.0L, scale);
}

void SerializableDecimal::OnBeforeSerialize() {
  const auto word = [](auto bits) { return static_cast<int32_t>(static_cast<uint32_t>(bits)); };
  data = {word(value.magnitude), word(value.magnitude >> 32), word(value.magnitude >> 64),
          word(value.scale << kScaleShift | (value.negative ? kSignBit : 0))};
}

void SerializableDecimal::OnAfterDeserialize() {
  if (data.size() != 4) return;
  const auto word = [this](int i) { return Decimal::Magnitude{static_cast<uint32_t>(data[i])}; };
  // The mask drops the sign bits that the shift drags down: a negative number of scale 4 stores
  // 0x80040000, which shifts to 0xFFFF8004 and masks to 4.
  value = {.magnitude = word(2) << 64 | word(1) << 32 | word(0),
           .scale = data[3] >> kScaleShift & 0xFF,
           .negative = data[3] < 0};
}

void GPSLocator::Awake() {
  if (const Camera* camera = Camera::Main()) el = camera->node().Get<ExploreLogic>();
  // A scene made by hand may keep its map elsewhere.
  if (!el) el = ExploreLogic::Instance;
}

void GPSLocator::Update() {
  if (!el) return;
  const Vec2 place = el->GPSFromWorldPos(node().position());
  Latitude = place.x;
  Longitude = place.y;
  LocationString = fmt::format(R"(lon="{:.6f}" lat="{:.6f}")", Longitude, Latitude);
}

}  // namespace guide
