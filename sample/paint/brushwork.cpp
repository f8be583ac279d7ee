/*
 * Gives pictures the look of handwork and supplies trees, clouds and hills. AddGrain, AddWeave,
 * Repaint and Varnish rework what the canvas already holds, so they belong after the shapes they
 * should affect; the others add shapes or, in Ridge's case, return an outline to fill. Grain and
 * weave come from a hash of the pixel's position, so they need no dice and repeat exactly.
 */
#include "paint/brushwork.h"

namespace sample {
namespace {

// From -1 to 1, and the same for the same cell.
float Speckle(unsigned x, unsigned y) {
  unsigned hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
  // The top 16 bits run from 0 to 65535, which this maps to -1 up to 1.
  return (hash >> 16) / 32767.5f - 1;
}

float Brightness(Color color) { return glm::dot(Vec3(color), Vec3(0.3f, 0.6f, 0.1f)); }

}  // namespace

void AddGrain(Canvas& canvas, float strength) {
  canvas.Modulate(
      [=](int x, int y) { return 1 + strength * (Speckle(x, y) + Speckle(x / 2, y / 2)) / 2; });
}

void AddWeave(Canvas& canvas, float strength, int pitch) {
  canvas.Modulate([=](int x, int y) {
    // The two thread directions alternate like a chessboard. With a pitch of 4, a thread's middle
    // pixels gain 0.25 and its outer ones lose 0.25, times `strength`. The noise cell is 12 times
    // longer along the thread, which keeps one tone over that length. `pitch` must not be 0.
    const bool warp = (x / pitch + y / pitch) % 2 == 0;
    const float across = ((warp ? x : y) % pitch + 0.5f) / pitch;
    const float thread =
        warp ? Speckle(x / pitch, y / (pitch * 12)) : Speckle(x / (pitch * 12), y / pitch);
    return 1 + strength * (0.5f - 2 * std::abs(across - 0.5f) + 0.6f * thread);
  });
}

void Repaint(Canvas& canvas, Dice& dice, float length, int strokes) {
  struct Dab {
    Vec2 at;
    Vec2 reach;
    Color color;
  };
  const Vec2 dx{length / 4, 0};
  const Vec2 dy{0, length / 4};
  // Dabs are gathered first and drawn afterwards, so every colour and slope is read from the
  // picture as it was, not from strokes already laid.
  std::vector<Dab> dabs;
  for (int i = 0; i < strokes; ++i) {
    const Vec2 at = dice.In(canvas.frame());
    const auto change = [&](Vec2 step) {
      return Brightness(canvas.ColorAt(at + step)) - Brightness(canvas.ColorAt(at - step));
    };
    const Vec2 slope{change(dx), change(dy)};
    // Strokes lie nearly level on even ground, and shorten at an edge so that it survives.
    const float angle = std::atan2(-slope.x, slope.y + std::copysign(0.01f, slope.y));
    const float size = length * dice.Between(0.4f, 1) / (1 + 22 * glm::length(slope));
    const Color tone = Shade(canvas.ColorAt(at), 1 + dice.Spread(0.055f));
    dabs.push_back({at, Heading(angle + dice.Spread(0.35f)) * size / 2.0f,
                    Alpha(tone + Color(dice.Spread(0.012f), 0, dice.Spread(0.016f), 0), 0.6f)});
  }
  for (const Dab& dab : dabs) {
    canvas.Stroke({dab.at - dab.reach, dab.at + dab.reach}, dab.color,
                  glm::length(dab.reach) * 0.5f);
  }
}

void Varnish(Canvas& canvas, float strength) {
  // Transparent but already amber, so the fade outwards changes strength and not hue. The radius
  // is half the diagonal, so full strength is reached just at the corners.
  const Color amber = Hex(0x2A1A08, 0);
  canvas.Wash(Ink::Radial(canvas.frame().centre(), glm::length(canvas.frame().size()) / 2,
                          {amber, amber, Alpha(amber, strength * 0.3f), Alpha(amber, strength)}));
}

void PaintTree(Canvas& canvas, Dice& dice, Vec2 foot, float height, Color dark, Color light) {
  constexpr int kBoughs = 30;
  // A tree half as high as the frame gets 160 leaves per bough. Smaller trees get fewer, and the
  // stroke width below grows in proportion to make up for it.
  const int leaves = 30 + static_cast<int>(260 * height / canvas.frame().size().y);
  const Color bark = Mix(dark, Hex(0x2E2318), 0.35f);
  const Vec2 fork = foot + Vec2(dice.Spread(0.03f), -0.3f) * height;
  const Vec2 crown = foot - Vec2(0, 0.61f * height);
  canvas.Fill({foot - Vec2(0.028f * height, 0), fork - Vec2(0.012f * height, 0),
               fork + Vec2(0.012f * height, 0), foot + Vec2(0.028f * height, 0)},
              bark);
  Path boughs;
  for (int i = 0; i < kBoughs; ++i) {
    boughs.push_back(crown + dice.InDisc(height) * Vec2(0.3f, 0.32f));
    // The bend lies 25% of the way across but 60% of the way up, so boughs rise before they
    // spread.
    const Vec2 bend = glm::mix(fork, boughs.back(), Vec2(0.25f, 0.6f));
    canvas.Stroke(Curve({fork, bend, boughs.back()}), bark, height * 0.007f);
  }
  for (const Vec2 bough : boughs) {
    for (int i = 0; i < leaves; ++i) {
      const Vec2 offset = dice.InDisc(1);
      const Vec2 at = bough + offset * Vec2(0.11f, 0.075f) * height;
      const Vec2 side = (at - crown) / height;
      const float lit = 0.35f - 0.38f * offset.y - 0.9f * side.x - 0.6f * side.y;
      const Vec2 tip = at + dice.InDisc(height * 0.016f);
      canvas.Stroke({at, tip}, Alpha(Mix(dark, light, lit + dice.Spread(0.14f)), 0.85f),
                    height * 2.4f / (leaves + 40));
    }
  }
}

void PaintClouds(Canvas& canvas, Dice& dice, const Rect& sky, int count, Color lit, Color shaded) {
  constexpr int kPuffs = 46;
  for (int i = 0; i < count; ++i) {
    const Vec2 base = dice.In(sky);
    const float nearness = 1.15f - 0.75f * (base.y - sky.min.y) / sky.size().y;
    const float width = sky.size().x * dice.Between(0.1f, 0.24f) * nearness;
    for (int puff = 0; puff < kPuffs; ++puff) {
      const float along = dice.Spread(1);
      // Falls from 1 towards 0 over the puffs, and towards both ends: light tops are painted
      // first, then darker, wider undersides over them.
      const float up = (1 - static_cast<float>(puff) / kPuffs) * (1 - along * along);
      const float radius = width * dice.Between(0.12f, 0.26f);
      canvas.Glow(base + Vec2(along, -0.42f * up) * width, {radius * (1.9f - up), radius * 0.7f},
                  Alpha(Mix(shaded, lit, up * 1.7f + dice.Spread(0.2f)), 0.5f));
    }
  }
}

Path Ridge(Dice& dice, const Rect& frame, float level, float roughness) {
  constexpr int kHalvings = 7;
  Path line{{frame.min.x, level + dice.Spread(roughness)},
            {frame.max.x, level + dice.Spread(roughness)}};
  // Each pass puts a shifted midpoint in every segment, so 1 segment becomes 128 after 7 passes,
  // with the shifts about halved each time.
  for (int pass = 0; pass < kHalvings; ++pass, roughness *= 0.52f) {
    Path finer{line.front()};
    for (size_t i = 1; i < line.size(); ++i) {
      finer.push_back((line[i - 1] + line[i]) / 2.0f + Vec2(0, dice.Spread(roughness)));
      finer.push_back(line[i]);
    }
    line = std::move(finer);
  }
  line.insert(line.end(), {frame.max, {frame.min.x, frame.max.y}});
  return line;
}

}  // namespace sample
