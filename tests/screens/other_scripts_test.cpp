#include "engine/text/font.h"
#include "engine/widgets/inspect.h"
#include "support/detail_test.h"

namespace guide {
namespace {

class OtherScripts : public support::DetailTest,
                     public testing::WithParamInterface<host::DeviceKind> {
 protected:
  // Every text on screen has a glyph for each of its characters, in the faces texts use.
  static void ExpectEveryLetterDrawn(const std::string& where) {
    for (const Sighting& text : TextsOnScreen()) {
      for (const FontFace face : {FontFace::kRegular, FontFace::kSemiBold}) {
        for (const ShapedGlyph& glyph : Shape(text.name, face)) {
          if (text.name[glyph.cluster] == '\n') continue;
          EXPECT_NE(glyph.id, 0u) << where << ": " << text.name << " at byte " << glyph.cluster;
        }
      }
    }
  }
};

// A work's title, artist line and transcript in Hebrew, in Arabic and mixed with Latin, as a
// museum that writes in them publishes them.
TEST_P(OtherScripts, EveryLetterOfADetailHasItsGlyph) {
  options.device = GetParam();
  ReachTheMap();
  const PoiPtr poi = VariantOf(kValley);
  poi->lat_objects[0].title = "העמק מגבעת קוונבי";
  poi->artist = "رامبرانت فان راين, 1850";
  poi->lat_objects[0].text =
      "<p>הציור הזה צויר בשנת 1850 על ידי האמן.</p><p>هذه اللوحة رُسمت عام 1850 في الوادي.</p>"
      "<p>Painted in 1850: העמק (the valley) and الوادي side by side ❤️ "
      "👨‍👩‍👧.</p>";
  Open(poi);
  ExpectEveryLetterDrawn("detail");
  Play("tap TextOnlyButton\nwait 1.5\nuntil \"the valley\" 0");
  ExpectEveryLetterDrawn("transcript");
}

INSTANTIATE_TEST_SUITE_P(Devices, OtherScripts,
                         testing::Values(host::DeviceKind::kPhone, host::DeviceKind::kTablet));

}  // namespace
}  // namespace guide
