#include "engine/text/paragraph.h"

#include "engine/text/unicode.h"

namespace engine {
namespace {

// A text given exactly its natural width must not wrap through rounding.
constexpr float kWidthSlack = 0.01f;

bool IsBlank(char character) { return character == ' ' || character == '\n'; }

}  // namespace

Paragraph::Paragraph(StyledText text, const TextStyle& style)
    : styled_(std::move(text)), style_(style) {
  const std::string_view all = styled_.text;
  const auto& spans = styled_.spans;
  const std::vector<size_t> breaks = LineBreaks(all);
  for (uint32_t i = 0; i < spans.size(); ++i) {
    const size_t begin = spans[i].begin;
    const size_t end = i + 1 < spans.size() ? spans[i + 1].begin : all.size();
    const FontFace face = Emphasized(style.face, spans[i].bold, spans[i].italic);
    for (const ShapedGlyph& shaped : Shape(all.substr(begin, end - begin), face)) {
      Glyph glyph{face, shaped.id, static_cast<uint32_t>(begin + shaped.cluster), i};
      if (shaped.advance > 0 && CharacterOf(glyph) != '\n') {
        glyph.advance = shaped.advance * style.size + style.letter_spacing;
      }
      glyph.offset = shaped.offset * style.size;
      glyph.may_start_line = (glyphs_.empty() || glyphs_.back().cluster != glyph.cluster) &&
                             std::ranges::binary_search(breaks, size_t{glyph.cluster});
      glyphs_.push_back(glyph);
    }
  }
  for (const Line& line : Wrap(kInfinity)) natural_width_ = std::max(natural_width_, line.width);
}

std::vector<Paragraph::Line> Paragraph::Wrap(float width, int max_lines) const {
  std::vector<Line> lines;
  for (size_t first = 0; first < glyphs_.size();) {
    const size_t end = EndOfLine(first, width);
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

size_t Paragraph::EndOfLine(size_t first, float width) const {
  size_t last_break = first;
  float pen = 0;
  for (size_t i = first; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    if (CharacterOf(glyph) == '\n') return i + 1;
    if (glyph.may_start_line) last_break = i;
    pen += glyph.advance;
    if (pen <= width + kWidthSlack || IsBlank(CharacterOf(glyph))) continue;
    if (last_break > first) return last_break;
    if (i > first && glyphs_[i - 1].cluster != glyph.cluster) return i;
  }
  return glyphs_.size();
}

Paragraph::Line Paragraph::MakeLine(size_t first, size_t end) const {
  Line line{.begin = glyphs_[first].cluster};
  float pen = 0;
  for (size_t i = first; i < end && CharacterOf(glyphs_[i]) != '\n'; ++i) {
    line.glyphs.push_back(glyphs_[i]);
    pen += glyphs_[i].advance;
    if (!IsBlank(CharacterOf(glyphs_[i]))) line.width = pen;
  }
  return line;
}

Paragraph::Line Paragraph::ShortenedLine(size_t first, float width) const {
  const ShapedGlyph dots = Shape("…", style_.face).at(0);
  const float dots_width = dots.advance * style_.size;
  size_t end = first;
  for (float pen = dots_width; end < glyphs_.size() && CharacterOf(glyphs_[end]) != '\n'; ++end) {
    pen += glyphs_[end].advance;
    if (pen > width) break;
  }
  while (end > first && IsBlank(CharacterOf(glyphs_[end - 1]))) --end;
  Line line = MakeLine(first, end);
  const Glyph& before = glyphs_[std::max(end, first + 1) - 1];
  line.glyphs.push_back({style_.face, dots.id, before.cluster, before.span, dots_width});
  line.width += dots_width;
  return line;
}

}  // namespace engine
