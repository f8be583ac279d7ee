/*
 * Flattens every triangle of the casters on to one level and fills it as ink on a sheet, which
 * Canvas softens into the plan. It does so twice, once along the sun and once straight down.
 */
#include "model/shadows.h"

namespace sample {
namespace {

const Vec3 kTowardsSun{0.45f, 0.8f, 0.4f};

void Project(Canvas& sheet, const Mesh& casters, float level, Vec3 towards_light) {
  const Ink ink = Hex(0x1C2836);
  const float seam = sheet.frame().size().x / sheet.pixel_size().x;
  for (size_t i = 0; i < casters.indices.size(); i += 3) {
    Path triangle;
    float top = level;
    for (size_t corner = i; corner < i + 3; ++corner) {
      const Vec3 point = casters.vertices[casters.indices[corner]].position;
      // A point 10 above the level shifts by 12.5 times the light, (-5.625, -5) on plan. Points
      // below the level do not shift.
      top = std::max(top, point.y);
      triangle.push_back(
          OnPlan(point - towards_light * (std::max(point.y - level, 0.0f) / towards_light.y)));
    }
    // A triangle with no corner above the level throws nothing.
    if (top <= level) continue;
    sheet.Fill(triangle, ink);
    // Without this, hairlines of light show between the halves of a large face.
    if (glm::distance(triangle[0], triangle[2]) > 20 * seam) sheet.Outline(triangle, ink, seam);
  }
}

}  // namespace

void BakeShadows(Canvas& plan, const Mesh& casters, const Shading& shading) {
  plan.Soften(shading.softness, shading.strength,
              [&](Canvas& sheet) { Project(sheet, casters, shading.level, kTowardsSun); });
  // With the light overhead nothing shifts, so this wider blur darkens the ground right under and
  // round the casters.
  plan.Soften(shading.softness * 2.5f, shading.strength * 1.2f,
              [&](Canvas& sheet) { Project(sheet, casters, shading.level, kUp); });
}

}  // namespace sample
