/*
 * Checks two geometry helpers: distances in metres between latitude and longitude pairs, and
 * whether a 2D point lies inside a polygon.
 */
#include "model/geo.h"

#include <gtest/gtest.h>

namespace guide {
namespace {

TEST(Geo, DistanceIsInMetresAndNothingFromAPlaceToItself) {
  EXPECT_NEAR(DistanceInMetres(0, 0, 1, 0), 111'189.3, 0.1);
  // The cosine of 60° is 0.5, so 0.002° of longitude spans half of 222.4 m.
  EXPECT_NEAR(DistanceInMetres(60, 10, 60, 10.002), 111.19, 0.1);
  for (float latitude = -89; latitude < 89; latitude += 0.137f) {
    // A NaN fails this comparison too.
    ASSERT_LT(DistanceInMetres(latitude, 5, latitude, 5), 0.2) << latitude;
  }
}

TEST(Geo, PolygonTestHandlesNotchesAndPointsLevelWithACorner) {
  const std::vector<Vec2> notched = {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
  EXPECT_TRUE(IsPointInPolygon4(notched, {1, 2}));
  EXPECT_TRUE(IsPointInPolygon4(notched, {3, 2}));
  EXPECT_FALSE(IsPointInPolygon4(notched, {2, 3}));
  EXPECT_FALSE(IsPointInPolygon4(notched, {5, 2}));
  EXPECT_FALSE(IsPointInPolygon4({}, {0, 0}));
}

}  // namespace
}  // namespace guide
