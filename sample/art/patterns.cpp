// Textiles and abstract paintings. The first colour is the ground's, and the rest are used in turn.

#include "art/motifs.h"
#include "paint/brushwork.h"

namespace sample {
namespace {

// The eight-pointed star of weavers and quilters.
Path Star(Vec2 centre, float radius) {
  // Eight tips alternate with eight notches. The tips reach 1 in x or in y, so `radius` is half
  // the star's width, and a tip lies about 1.12 radii from the centre.
  return Placed({{-0.5f, -1},
                 {0, -0.5f},
                 {0.5f, -1},
                 {0.5f, -0.5f},
                 {1, -0.5f},
                 {0.5f, 0},
                 {1, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 1},
                 {0, 0.5f},
                 {-0.5f, 1},
                 {-0.5f, 0.5f},
                 {-1, 0.5f},
                 {-0.5f, 0},
                 {-1, -0.5f},
                 {-0.5f, -0.5f}},
                centre, Vec2(radius));
}

// Builds one quarter of the outline as a staircase, then mirrors it into all four quadrants.
Path SteppedLozenge(Vec2 centre, Vec2 radii) {
  constexpr int kSteps = 7;
  Path corner, outline;
  for (int step = 0; step < kSteps; ++step) {
    // Two points make one riser: step 0 gives (0.5, 7) / 7 and (0.5, 6) / 7, and step 6 ends at
    // (6.5, 0) / 7. The shape reaches the full `radii.y` but only about 0.93 of `radii.x`.
    corner.push_back(Vec2(step + 0.5f, kSteps - step) / float{kSteps});
    corner.push_back(Vec2(step + 0.5f, kSteps - step - 1) / float{kSteps});
  }
  for (const Vec2 sign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
    const Path part = Placed(corner, centre, radii * sign);
    // Mirroring in one axis reverses the direction of travel, so those two quarters are added
    // backwards. Each quarter then begins next to where the one before it ended; otherwise the
    // outline would cross itself.
    if (sign.x == sign.y) {
      outline.insert(outline.end(), part.begin(), part.end());
    } else {
      outline.insert(outline.end(), part.rbegin(), part.rend());
    }
  }
  return outline;
}

// A band round `track`, with `motif` drawn along it about once in its own width.
void PaintBorder(Canvas& canvas, const Rect& track, float width, Color color,
                 const std::function<void(Vec2, int)>& motif) {
  const Path corners = track.Outline();
  for (size_t side = 0; side < corners.size(); ++side) {
    const Vec2 next = corners[(side + 1) % corners.size()];
    // A side has no thickness until Grown spreads it by half the width, which also fills the
    // corner squares. min and max put the ends in order, since some sides run backwards.
    canvas.Fill(Rect{glm::min(corners[side], next), glm::max(corners[side], next)}
                    .Grown(width / 2)
                    .Outline(),
                color);
  }
  // Motifs wait until the whole band is down, or the next side's band would cover those near its
  // corner.
  for (size_t side = 0; side < corners.size(); ++side) {
    const Vec2 next = corners[(side + 1) % corners.size()];
    // An even count keeps motifs chosen by `i % 2` alternating past the corners. A side of 92.8
    // with width 7.2 gives 2 * round(6.44) = 12 motifs, 7.73 apart; a side shorter than the width
    // gets none.
    const int count = 2 * std::round(glm::distance(corners[side], next) / width / 2);
    // The far corner is left to the next side, which starts there with i = 0.
    for (int i = 0; i < count; ++i) motif(glm::mix(corners[side], next, 1.0f * i / count), i);
  }
}

// Dye lots and daylight leave no old cloth one even colour.
void Age(Canvas& canvas, Dice& dice, int pitch) {
  for (int i = 0; i < 40; ++i) {
    canvas.Glow(dice.In(canvas.frame()), {dice.Between(20, 60), dice.Between(1, 9)},
                Alpha(i % 2 ? kCream : kUmber, 0.06f));
  }
  AddWeave(canvas, 0.11f, pitch);
  Varnish(canvas, 0.2f);
}

}  // namespace

void PaintCarpet(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Rect frame = canvas.frame();
  // Indexes wrap round, so with four colours dye(4) is the ground again. The recipe needs at least
  // one colour.
  const auto dye = [&](int index) { return recipe.colors.at(index % recipe.colors.size()); };
  canvas.Wash(dye(0));
  for (int row = 0; row <= 24; ++row) {
    for (int column = -8; column <= 8; ++column) {
      // Odd rows shift by 2.5, half the column step, so that rosettes fall between those of the
      // row above.
      PaintRosette(canvas, {column * 5 + row % 2 * 2.5f, 2 + row * 4}, 1.5f, 4 + row % 2 * 4,
                   dye(1 + row % 3), dye(2));
    }
  }
  // Each Vec3 holds the centre's y, half the width and half the height. The middle medallion comes
  // last and covers its neighbours' inner ends: in the first set it spans 26 to 74, the upper one
  // 15 to 31.
  const std::vector<Vec3> medallions =
      dice.Chance(0.5f) ? std::vector<Vec3>{{23, 8, 8}, {77, 8, 8}, {50, 20, 24}}
                        : std::vector<Vec3>{{26, 15, 12}, {74, 15, 12}, {50, 18, 13}};
  for (const Vec3 medallion : medallions) {
    const Vec2 centre{0, medallion.x};
    int ring = 0;
    // Largest first, since each lozenge covers the middle of the last and leaves a rim of it
    // showing.
    for (const float scale : {1.0f, 0.92f, 0.6f, 0.52f}) {
      canvas.Fill(SteppedLozenge(centre, Vec2(medallion.y, medallion.z) * scale),
                  dye(std::array{2, 1, 3, 0}[ring++]));
    }
    for (int i = 0; i < 4; ++i) {
      canvas.Fill(Star(centre + Heading(i * kPi / 2) * Vec2(medallion.y, medallion.z) * 0.7f,
                       medallion.y * 0.07f),
                  dye(2));
    }
    canvas.Fill(Star(centre, medallion.y * 0.24f), dye(2));
    PaintRosette(canvas, centre, medallion.y * 0.15f, 8, dye(1), dye(3));
  }
  PaintBorder(canvas, frame.Grown(-6.5f), 7, dye(1), [&](Vec2 at, int i) {
    canvas.Fill(i % 2 ? Star(at, 2.6f) : SteppedLozenge(at, Vec2(3)), dye(2 + i % 2));
    PaintRosette(canvas, at, 1.5f, 8, dye(0), dye(2));
  });
  // These narrow bands cover 0.9 to 3.1 and 9.9 to 12.1 from the edge. The main border covers 3 to
  // 10, so they overlap it by 0.1 and no ground shows between.
  for (const float inset : {2.0f, 11.0f}) {
    PaintBorder(canvas, frame.Grown(-inset), 2.2f, dye(2),
                [&](Vec2 at, int i) { PaintRosette(canvas, at, 1, 4, dye(i % 2), dye(3)); });
  }
  Age(canvas, dice, 3);
}

void PaintQuilt(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Rect frame = canvas.frame();
  // Skips the ground at index 0 and wraps among the rest, so the recipe needs two colours or more.
  const auto cloth = [&](int index) {
    return recipe.colors.at(1 + index % (recipe.colors.size() - 1));
  };
  canvas.Wash(recipe.colors.at(0));
  for (int block = 0; block < 16; ++block) {
    const Vec2 centre = frame.centre() + (Vec2(block % 4, block / 4) - 1.5f) * 21.0f;
    // Adding the row number moves the cloths along by one more in each row. With four cloths,
    // `block` alone would give whole columns of one cloth; here row 1 starts at turn 5, which is
    // cloth 1.
    const int turn = block + block / 4;
    canvas.Outline(Rect::Around(centre, Vec2(10.5f)).Outline(),
                   Mix(cloth(2), recipe.colors.at(0), 0.5f), 1.6f);
    canvas.Fill(Star(centre, 8.8f), cloth(turn));
    // The large star's inner notches lie at half of 8.8, so this square cuts out exactly its
    // middle and leaves the eight points. The small star then just fills the square.
    canvas.Fill(Rect::Around(centre, Vec2(4.4f)).Outline(), recipe.colors.at(0));
    canvas.Fill(Star(centre, 4.4f), cloth(turn + 1));
  }
  PaintBorder(canvas, frame.Grown(-3.6f), 7.2f, cloth(1), [&](Vec2 at, int i) {
    canvas.Fill(Placed({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, at, Vec2(3.2f)),
                i % 2 ? cloth(0) : recipe.colors.at(0));
  });
  // Lines of stitching at 45 degrees. Each moves 100 sideways on its way down, so starts from -150
  // to 150 are needed to cover a frame 100 wide in both directions. The pale line just below the
  // dark one makes a crease.
  for (float x = -150; x < 150; x += 3.5f) {
    for (const float lean : {-100.0f, 100.0f}) {
      canvas.Stroke({{x, 0}, {x + lean, 100}}, Alpha(kUmber, 0.1f), 0.3f);
      canvas.Stroke({{x, 0.6f}, {x + lean, 100.6f}}, Alpha(kWhite, 0.06f), 0.7f);
    }
  }
  Age(canvas, dice, 2);
}

void PaintTapestry(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Rect frame = canvas.frame();
  const Color green = recipe.colors.at(3);
  const std::vector petals{recipe.colors.at(2), Shade(recipe.colors.at(1), 1.5f), Hex(0x8FA9C0),
                           Hex(0xD6A850)};
  canvas.Wash(recipe.colors.at(0));
  for (int row = 0; row < 10; ++row) {
    for (float x = frame.min.x + row % 2 * 5.5f; x < frame.max.x; x += 11) {
      const Vec2 root = Vec2(x, 14 + row * 9.2f) + dice.InDisc(1.4f);
      // Picked once for each plant, so that its flower heads match. The second pick only tints the
      // leaves.
      const Color petal = dice.Pick(petals);
      const Color leaf = Mix(green, dice.Pick(petals), 0.2f);
      // The int drops the fraction, so 4 to 9 petals are about equally likely.
      const int count = dice.Between(4, 10);
      for (int shoot = -3; shoot <= 3; ++shoot) {
        // y grows downwards, so -kPi / 2 points up and the seven shoots fan out to 1.35 radians on
        // either side.
        const Vec2 out = Heading(shoot * 0.45f - kPi / 2);
        canvas.Fill(Leaf(root, root + out * 5.0f, 0.26f), Shade(leaf, shoot % 2 ? 0.8f : 1.1f));
        // The outer four shoots are leaves only.
        if (std::abs(shoot) > 1) continue;
        const Vec2 head = root + out * dice.Between(6.5f, 8.5f);
        canvas.Stroke({root, head}, leaf, 0.25f);
        PaintRosette(canvas, head, 1.8f, count, petal, petals[3]);
      }
    }
  }
  PaintBorder(canvas, frame.Grown(-3), 6, recipe.colors.at(1), [&](Vec2 at, int i) {
    PaintRosette(canvas, at, 2.5f, i % 2 ? 4 : 8, i % 2 ? green : petals[0], petals[3]);
  });
  canvas.Outline(frame.Grown(-6).Outline(), petals[3], 0.6f);
  Age(canvas, dice, 3);
}

void PaintFields(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Rect inner = canvas.frame().Grown(-6);
  // Each field stops 0.04 short of the next edge to leave a strip of ground: 0 to 0.48, 0.52 to
  // 0.59 and 0.63 to 0.99.
  const std::array edges{0.0f, 0.52f, 0.63f, 1.03f};
  canvas.Wash(recipe.colors.at(0));
  // Every field gets five coats, taken in turn. Each coat moves its corners afresh, so the edges
  // do not line up.
  for (int coat = 0; coat < 15; ++coat) {
    const int field = coat % 3;
    const Rect area{inner.At({0, edges[field]}), inner.At({1, edges[field + 1] - 0.04f})};
    Path outline = area.Outline();
    for (Vec2& corner : outline) corner += dice.InDisc(1.8f);
    canvas.Soften(dice.Between(0.6f, 2), 0.42f, [&](Canvas& sheet) {
      sheet.Fill(outline, Shade(recipe.colors.at(1 + field), dice.Between(0.85f, 1.15f)));
    });
  }
  FinishInOils(canvas, dice, 8);
}

void PaintWheels(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  constexpr int kRows = 3;
  constexpr float kCell = 100.0f / kRows;
  for (int row = 0; row < kRows; ++row) {
    for (float x = canvas.frame().min.x; x < canvas.frame().max.x; x += kCell) {
      const Rect cell{{x, row * kCell}, {x + kCell, (row + 1) * kCell}};
      const Vec2 hub =
          cell.At(dice.Pick(Path{{0, 0}, {1, 1}, {1, 0}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0.5f}}));
      // A hub off the centre in both x and y is at a corner. Its rings are doubled below, so that
      // the 0.5 ring reaches the next corner as a quarter circle.
      const bool in_corner = hub.x != cell.centre().x && hub.y != cell.centre().y;
      size_t color = dice.Between(0, recipe.colors.size());
      // Clips the rings to their cell; the extra 0.1 overlaps the neighbours and hides seams.
      canvas.Within(cell.Grown(0.1f).Outline(), [&] {
        // The first radius is four cells, enough to flood the cell from any hub as its background.
        for (const float radius : {4.0f, 0.5f, 0.33f, 0.14f}) {
          // A step of 1 or 2 keeps neighbouring rings different when there are three colours or
          // more.
          color += 1 + dice.Chance(0.5f);
          canvas.Fill(Circle(hub, radius * kCell * (in_corner ? 2 : 1)),
                      recipe.colors[color % recipe.colors.size()]);
        }
      });
    }
  }
  FinishInOils(canvas, dice, 4);
}

void PaintStrata(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  constexpr int kBands = 31;
  const Rect frame = canvas.frame();
  canvas.Wash(recipe.colors.at(0));
  // Each band is filled from its wavy top to below the frame, and the next covers all but a strip
  // of it. The order must stay top to bottom.
  for (int band = 0; band < kBands; ++band) {
    Path edge;
    for (float x = frame.min.x - 20; x < frame.max.x + 30; x += 12) {
      edge.push_back({x, band * 3.5f + 7 * std::sin(x * 0.05f + band * 0.22f) + dice.Spread(1.3f)});
    }
    edge = Curve(edge);
    // Added after Curve so that the closing corners stay straight. They lie outside the frame, as
    // do the sides that the outline below would otherwise show.
    edge.insert(edge.end(), {frame.max + 30.0f, {frame.min.x - 30, 130}});
    // The cap of 2.99 keeps `tone + 1` at 3 or less. Without the random part, band 15 gives 1.45,
    // which is 45% of the way from colour 1 to colour 2.
    const float depth = glm::clamp(3.0f * band / kBands + dice.Spread(0.6f), 0.0f, 2.99f);
    const size_t tone = depth;
    // Bands 5, 14 and 23 take the accent, so five colours are needed.
    canvas.Fill(edge, band % 9 == 5
                          ? recipe.colors.at(4)
                          : Mix(recipe.colors.at(tone), recipe.colors.at(tone + 1), depth - tone));
    canvas.Outline(edge, Alpha(recipe.colors.at(0), 0.6f), 0.25f);
  }
  FinishInOils(canvas, dice, 4);
}

}  // namespace sample
