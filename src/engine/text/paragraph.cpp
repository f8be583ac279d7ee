/*
 * Shapes a styled text once and cuts the result into lines on demand. The constructor fills the
 * glyph list in the text's order, with clusters that count from the start of the whole text. Wrap
 * then goes through that list: EndOfLine picks where a line stops, and MakeLine or ShortenedLine
 * copies its glyphs and puts the copy in drawing order. The list itself stays as it was, so one
 * paragraph can be wrapped at several widths.
 */
#include "engine/text/paragraph.h"

#include "engine/text/unicode.h"

namespace engine {
namespace {

// A text given exactly its natural width must not wrap through rounding.
constexpr float kWidthSlack = 0.01f;

bool IsBlank(char character) { return character == ' ' || character == '\n'; }

// Puts a line's glyphs, given in the text's order, in the order they are drawn: from the highest
// level down to the lowest odd one, each stretch at that level or above turns round.
void ReorderForDrawing(std::vector<Paragraph::Glyph>& glyphs) {
  // Without an odd level `lowest_odd` stays at 0xff and nothing turns. For a b c d e f at levels 0
  // 1 1 2 2 1, level 2 gives a b c e d f, then level 1 gives a f d e c b.
  uint8_t highest = 0, lowest_odd = 0xff;
  for (const Paragraph::Glyph& glyph : glyphs) {
    highest = std::max(highest, glyph.level);
    if (glyph.level % 2) lowest_odd = std::min(lowest_odd, glyph.level);
  }
  for (uint8_t level = highest; level >= lowest_odd && level > 0; --level) {
    for (auto first = glyphs.begin(); first != glyphs.end();) {
      first = std::find_if(first, glyphs.end(), [level](auto& g) { return g.level >= level; });
      const auto last =
          std::find_if(first, glyphs.end(), [level](auto& g) { return g.level < level; });
      std::reverse(first, last);
      first = last;
    }
  }
}

}  // namespace

Paragraph::Paragraph(StyledText text, const TextStyle& style)
    : styled_(std::move(text)), style_(style) {
  const std::string_view all = styled_.text;
  const auto& spans = styled_.spans;
  const std::vector<size_t> breaks = LineBreaks(all);
  const std::vector<DirectionRun> runs = DirectionRuns(all);
  // Moves only forward, as spans and runs both ascend. The runs have to cover the text to its end,
  // or the search for the next one would leave the list.
  auto run = runs.begin();
  for (uint32_t i = 0; i < spans.size(); ++i) {
    const size_t span_end = i + 1 < spans.size() ? spans[i + 1].begin : all.size();
    const FontFace face = Emphasized(style.face, spans[i].bold, spans[i].italic);
    // Each part of the span that reads one way is shaped on its own.
    for (size_t begin = spans[i].begin; begin < span_end;) {
      while (run->end <= begin) ++run;
      // With spans from 0 and 4 and runs that end at 6 and 10, the pieces are 0 to 4, 4 to 6 and 6
      // to 10.
      const size_t end = std::min(span_end, run->end);
      const bool right_to_left = run->level % 2;
      for (const ShapedGlyph& shaped : Shape(all.substr(begin, end - begin), face, right_to_left)) {
        Glyph glyph{face, shaped.id, static_cast<uint32_t>(begin + shaped.cluster), i};
        // Glyphs without an advance, such as hidden selectors, get no letter spacing either, and a
        // line break takes no room.
        if (shaped.advance > 0 && CharacterOf(glyph) != '\n') {
          glyph.advance = shaped.advance * style.size + style.letter_spacing;
        }
        glyph.offset = shaped.offset * style.size;
        // Only the first glyph of a cluster may start a line, so a break never falls inside one.
        glyph.may_start_line = (glyphs_.empty() || glyphs_.back().cluster != glyph.cluster) &&
                               std::ranges::binary_search(breaks, size_t{glyph.cluster});
        glyph.level = run->level;
        glyph.base = run->base;
        glyphs_.push_back(glyph);
      }
      begin = end;
    }
  }
  // At infinite width only '\n' ends a line, which makes the widest line the natural width. The
  // glyphs must all be in place by now.
  for (const Line& line : Wrap(kInfinity)) natural_width_ = std::max(natural_width_, line.width);
}

std::vector<Paragraph::Line> Paragraph::Wrap(float width, int max_lines, bool cut_words) const {
  std::vector<Line> lines;
  for (size_t first = 0; first < glyphs_.size();) {
    const auto [end, cuts_word] = EndOfLine(first, width);
    if (cuts_word && !cut_words) {
      lines.push_back(ShortenedLine(first, width));
      break;
    }
    // Never true when `max_lines` is 0, which thus sets no limit. Blanks alone after the last
    // permitted line do not call for an ellipsis.
    if (std::ssize(lines) + 1 == max_lines) {
      const bool rest_is_blank = std::all_of(glyphs_.begin() + end, glyphs_.end(),
                                             [this](auto& g) { return IsBlank(CharacterOf(g)); });
      lines.push_back(rest_is_blank ? MakeLine(first, end) : ShortenedLine(first, width));
      break;
    }
    lines.push_back(MakeLine(first, end));
    first = end;
  }
  return lines;
}

// The end is always past `first`, so Wrap moves on. With glyphs 10 wide and width 30, "ab cd"
// overflows at "c" and goes back to the break there, giving 3. Blanks may hang over the edge.
// Without a break the line is cut before the overflowing cluster, but keeps at least one cluster,
// however narrow the width.
std::pair<size_t, bool> Paragraph::EndOfLine(size_t first, float width) const {
  size_t last_break = first;
  float pen = 0;
  for (size_t i = first; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    if (CharacterOf(glyph) == '\n') return {i + 1, false};
    if (glyph.may_start_line) last_break = i;
    pen += glyph.advance;
    if (pen <= width + kWidthSlack || IsBlank(CharacterOf(glyph))) continue;
    if (last_break > first) return {last_break, false};
    if (i > first && glyphs_[i - 1].cluster != glyph.cluster) return {i, true};
  }
  return {glyphs_.size(), false};
}

// `first` must name a glyph. The byte range takes in the blanks and '\n' that end the line, though
// the width leaves them out.
Paragraph::Line Paragraph::MakeLine(size_t first, size_t end) const {
  Line line{.begin = glyphs_[first].cluster,
            .end = end < glyphs_.size() ? glyphs_[end].cluster : styled_.text.size()};
  float pen = 0;
  for (size_t i = first; i < end && CharacterOf(glyphs_[i]) != '\n'; ++i) {
    line.glyphs.push_back(glyphs_[i]);
    pen += glyphs_[i].advance;
    if (!IsBlank(CharacterOf(glyphs_[i]))) line.width = pen;
  }
  // Blanks at the end of a line stand where its paragraph ends.
  for (auto glyph = line.glyphs.rbegin();
       glyph != line.glyphs.rend() && IsBlank(CharacterOf(*glyph)); ++glyph) {
    glyph->level = glyph->base;
  }
  ReorderForDrawing(line.glyphs);
  return line;
}

Paragraph::Line Paragraph::ShortenedLine(size_t first, float width) const {
  const ShapedGlyph dots = Shape("…", style_.face).at(0);
  const float dots_width = dots.advance * style_.size;
  size_t end = first;
  // The ellipsis is paid for first: at width 50, with dots and glyphs 10 wide each, four glyphs
  // fit. If none does, the line is the ellipsis alone.
  for (float pen = dots_width; end < glyphs_.size() && CharacterOf(glyphs_[end]) != '\n'; ++end) {
    pen += glyphs_[end].advance;
    if (pen > width) break;
  }
  while (end > first && IsBlank(CharacterOf(glyphs_[end - 1]))) --end;
  Line line = MakeLine(first, end);
  // The last glyph kept, or the line's first when none is; it lends the ellipsis its span and
  // cluster.
  const Glyph& before = glyphs_[std::max(end, first + 1) - 1];
  const Glyph ellipsis{style_.face, dots.id, before.cluster, before.span, dots_width};
  // It goes where the line's paragraph reads to.
  if (before.base % 2) {
    // Added after MakeLine has reordered the line, so the left end is where a right-to-left
    // paragraph finishes.
    line.glyphs.insert(line.glyphs.begin(), ellipsis);
  } else {
    line.glyphs.push_back(ellipsis);
  }
  line.width += dots_width;
  line.ellipsis = true;
  return line;
}

}  // namespace engine
