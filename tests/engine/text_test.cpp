#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "engine/text/paragraph.h"
#include "engine/text/raster.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Each line as the text from its start to the next line's.
std::vector<std::string> Lines(const std::string& text, float width) {
  const auto lines = Paragraph(PlainText(text), {}).Wrap(width);
  std::vector<std::string> parts;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].width, width + 0.01f);
    const size_t end = i + 1 < lines.size() ? lines[i + 1].begin : text.size();
    parts.push_back(text.substr(lines[i].begin, end - lines[i].begin));
  }
  return parts;
}

float Width(std::string_view text) { return MeasureText(text, FontFace::kRegular, 15).x; }

TEST(Unicode, WorksInCharactersNotBytes) {
  EXPECT_EQ(ToUpper("Café straße"), "CAFÉ STRASSE");
  EXPECT_EQ(CharacterCount("e\u0301té"), 3u);
  EXPECT_EQ(FirstCharacters("e\u0301té", 1), "e\u0301");
  EXPECT_EQ(FirstCharacters("été", 9), "été");
}

// Every script that reads right to left gets an odd level, also those beyond U+FFFF; others none.
TEST(Unicode, FindsEveryRightToLeftScript) {
  const std::pair<const char*, bool> cases[] = {
      {"Long Gallery", false},
      {"नमस्ते", false},
      {"גלריה", true},
      {"متحف", true},
      {"ﷲ", true},
      {"\u202eabc\u202c", true},
      {"Room 𐤀𐤁𐤂", true},
      {"𞤀𞤣𞤤𞤢𞤥", true},
      {"𝐀𝐁 ✨", false},
  };
  for (const auto& [text, right_to_left] : cases) {
    const auto runs = DirectionRuns(text);
    EXPECT_EQ(std::ranges::any_of(runs, [](const DirectionRun& run) { return run.level % 2; }),
              right_to_left)
        << text;
  }
}

TEST(Font, ShapesEachCharacterThatTheFaceLacksWithAFallback) {
  const std::string text = "Hokusai 葛飾北斎 김홍도 🎨!";
  for (const FontFace face : {FontFace::kRegular, FontFace::kSemiBold}) {
    const auto glyphs = Shape(text, face);
    std::vector<std::pair<uint32_t, uint32_t>> fonts_by_cluster;
    for (const ShapedGlyph& glyph : glyphs) {
      EXPECT_NE(glyph.id, 0u) << "at byte " << glyph.cluster;
      EXPECT_GT(glyph.advance, 0);
      fonts_by_cluster.emplace_back(glyph.cluster, glyph.id >> 24);
    }
    // Latin from the face itself, ideographs and hangul from one fallback, the emoji from another.
    const auto font_at = [&](std::string_view piece) {
      const uint32_t byte = text.find(piece);
      for (const auto& [cluster, font] : fonts_by_cluster) {
        if (cluster == byte) return font;
      }
      return 99u;
    };
    EXPECT_EQ(font_at("H"), 0u);
    EXPECT_EQ(font_at("!"), 0u);
    EXPECT_EQ(font_at("葛"), font_at("김"));
    EXPECT_GT(font_at("葛"), 0u);
    EXPECT_GT(font_at("🎨"), font_at("葛"));
    EXPECT_TRUE(std::ranges::is_sorted(fonts_by_cluster));
    for (const ShapedGlyph& glyph : glyphs) {
      EXPECT_FALSE(RasterizeGlyph(face, glyph.id, 20).coverage.pixels.empty() &&
                   text[glyph.cluster] != ' ')
          << "at byte " << glyph.cluster;
    }
  }
}

// Hebrew and Arabic come from fallbacks that have them, Arabic joined as a run; the invisible
// characters inside emoji draw nothing and take no room.
TEST(Font, ShapesRightToLeftScriptsAndHidesFormatCharacters) {
  const std::string text = "שלום مرحبا ❤️ 👨\u200d👩 \u200fx";
  for (const FontFace face : {FontFace::kRegular, FontFace::kSemiBold}) {
    for (const bool right_to_left : {false, true}) {
      // Whether anything of each character's cluster is drawn.
      std::map<uint32_t, bool> drawn;
      for (const ShapedGlyph& glyph : Shape(text, face, right_to_left)) {
        EXPECT_NE(glyph.id, 0u) << "at byte " << glyph.cluster;
        drawn[glyph.cluster] |= !RasterizeGlyph(face, glyph.id, 20).coverage.pixels.empty();
      }
      for (const auto& [cluster, ink] : drawn) {
        const auto at = std::string_view(text).substr(cluster);
        EXPECT_EQ(ink, !at.starts_with(" ") && !at.starts_with("\u200f")) << "at byte " << cluster;
      }
    }
  }
  // They take no room either.
  const auto width = [](std::string_view text) {
    float width = 0;
    for (const ShapedGlyph& glyph : Shape(text, FontFace::kRegular)) width += glyph.advance;
    return width;
  };
  EXPECT_FLOAT_EQ(width("❤\ufe0f"), width("❤"));
  EXPECT_FLOAT_EQ(width("\u200f\u200dx"), width("x"));
  // Joined: the first letter of a word takes its initial form, unlike the letter alone.
  EXPECT_NE(Shape("مرحبا", FontFace::kRegular, true).front().id,
            Shape("م", FontFace::kRegular, true).front().id);
}

TEST(Markup, DropsTagsAndKeepsWhatIsNoTag) {
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</B><br/>b<span class=\"x\">c</span>", "a\nbc"},
      {"1 < 2 > 0 <3 <", "1 < 2 > 0 <3 <"},
      {"<info@example.org>", "<info@example.org>"},
      {"</color></b><color=><link=\"x><>a<b", "<>a<b"},
      {"a\xff<i>\xc3", "a\uFFFD\uFFFD"},
      {"&lt;b&gt;x&lt;/b&gt; &amp;lt;", "<b>x</b> &amp;lt;"},
  };
  for (const auto& [markup, text] : cases) {
    const Paragraph paragraph(ParseMarkup(markup), {});
    EXPECT_EQ(paragraph.styled().text, text);
    EXPECT_FALSE(paragraph.Wrap(0, 2).empty());
  }
}

TEST(Markup, ColoursNestAndLinksKeepTheirTarget) {
  const auto spans =
      ParseMarkup("a<color=#ff0000><link=\"tel:1 2\">b</link><color=\"black\">c</color><b>d").spans;
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_FALSE(spans[0].color);
  EXPECT_EQ(spans[1].link, "tel:1 2");
  EXPECT_EQ(spans[2].color, kBlack);
  EXPECT_FALSE(spans[2].link);
  EXPECT_EQ(spans[3].color, Color::Rgb(0xff0000));
  EXPECT_TRUE(spans[3].bold);
}

TEST(Paragraph, BreaksAtWordsAndInsideOnlyOverlongOnes) {
  EXPECT_THAT(Lines("one two three\n\nfour", Width("one two")),
              ElementsAre("one two ", "three\n", "\n", "four"));
  EXPECT_THAT(Lines("mmmmm", Width("mm") + 1), ElementsAre("mm", "mm", "m"));
  // Where words may not be cut, one too wide for its line ends the text in an ellipsis.
  const auto kept =
      Paragraph(PlainText("an extraordinary day"), {}).Wrap(Width("an extra"), 3, false);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_FALSE(kept[0].ellipsis);
  EXPECT_TRUE(kept[1].ellipsis);
  EXPECT_EQ(kept[1].begin, 3u);
}

TEST(Paragraph, EndsInAnEllipsisOnlyWhenSomethingIsLeftOut) {
  const uint32_t dots = Shape("…", FontFace::kRegular)[0].id;
  const auto cut = Paragraph(PlainText("one two three four five"), {}).Wrap(60, 2);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[1].glyphs.back().id, dots);
  EXPECT_LE(cut[1].width, 60);
  EXPECT_NE(Paragraph(PlainText("one\n\n"), {}).Wrap(60, 1)[0].glyphs.back().id, dots);
}

// Right-to-left letters run from the right; Latin and numbers in the same line keep their order.
TEST(Paragraph, LaysOutMixedLinesInBidirectionalOrder) {
  struct Case {
    std::string text;
    // The first byte of each word, left to right as drawn.
    std::vector<size_t> words_drawn;
  };
  const std::string hebrew = "גלריה";  // 10 bytes
  const std::string arabic = "قاعة";   // 8 bytes
  const std::vector<Case> cases = {
      // A Latin line holding a Hebrew word: only that word turns round.
      {"Room " + hebrew + " east", {0, 5, 16}},
      // A number after it belongs to the Hebrew, and stands to its left.
      {"Room " + hebrew + " 12", {0, 16, 5}},
      // A Hebrew line: its words from the right, the number and Latin inside it left to right.
      {hebrew + " 2026 Quenby", {16, 11, 0}},
      {arabic + " " + hebrew, {9, 0}},
  };
  for (const Case& c : cases) {
    const auto lines = Paragraph(PlainText(c.text), {}).Wrap(kInfinity);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<uint32_t> clusters;
    for (const auto& glyph : lines[0].glyphs) clusters.push_back(glyph.cluster);
    // Where each word's glyphs stand, and that each runs the way its script reads.
    std::vector<size_t> starts;
    for (size_t word = 0, begin = 0; begin < c.text.size(); ++word) {
      const size_t end = std::min(c.text.find(' ', begin), c.text.size());
      std::vector<size_t> at;
      for (size_t i = 0; i < clusters.size(); ++i) {
        if (clusters[i] >= begin && clusters[i] < end) at.push_back(i);
      }
      ASSERT_FALSE(at.empty()) << c.text << " word " << word;
      EXPECT_EQ(at.back() - at.front() + 1, at.size()) << c.text << " word " << word;
      const bool right_to_left = (c.text[begin] & 0x80) != 0;
      EXPECT_EQ(clusters[at.front()] > clusters[at.back()], right_to_left && at.size() > 1)
          << c.text << " word " << word;
      starts.push_back(at.front());
      begin = end + 1;
    }
    std::vector<size_t> drawn(starts.size());
    std::iota(drawn.begin(), drawn.end(), 0);
    std::ranges::sort(drawn, [&](size_t a, size_t b) { return starts[a] < starts[b]; });
    std::vector<size_t> first_bytes;
    for (size_t word : drawn) {
      size_t begin = 0;
      for (size_t w = 0; w < word; ++w) begin = c.text.find(' ', begin) + 1;
      first_bytes.push_back(begin);
    }
    EXPECT_EQ(first_bytes, c.words_drawn) << c.text;
  }
}

// A paragraph takes its own direction whatever the one before it reads: brackets in a Latin
// paragraph after a Hebrew one stay with their Latin words.
TEST(Paragraph, EachParagraphReadsItsOwnWay) {
  const std::string text = "גלריה\nRoom " + std::string("גלריה") + " (east) hall";
  const auto lines = Paragraph(PlainText(text), {}).Wrap(kInfinity);
  ASSERT_EQ(lines.size(), 2u);
  std::vector<uint32_t> latin;
  for (const auto& glyph : lines[1].glyphs) {
    if (!(text[glyph.cluster] & 0x80)) latin.push_back(glyph.cluster);
  }
  EXPECT_TRUE(std::ranges::is_sorted(latin));
}

TEST(Raster, DrawsTextAndKnownIconsInTheMiddle) {
  const Bitmap stop = RasterizeIcon("stop", 48);
  EXPECT_EQ(stop.At(13, 13).a * stop.At(34, 34).a, 1);
  EXPECT_EQ(stop.At(10, 10).a + stop.At(37, 37).a, 0);
  EXPECT_THAT(RasterizeIcon("no_such_icon", 24).pixels, testing::Each(0));
  const Bitmap letter = RasterizeText("I", FontFace::kBold, 40);
  EXPECT_EQ(letter.At(letter.width / 2, letter.height / 2).a, 1);
}

}  // namespace
}  // namespace engine
