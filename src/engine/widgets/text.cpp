/*
 * Shows styled text from two caches: the shaped paragraph, which depends on text and style, and
 * its lines, which also depend on the width. Setters that alter the shape go through Reshape,
 * which drops both and asks for layout; the next reader builds them again. Painting, link lookup
 * and the caret all take their places from LineBox, so they agree with each other.
 */
#include "engine/widgets/text.h"

#include "engine/text/strings.h"
#include "engine/text/unicode.h"
#include "engine/widgets/painter.h"

namespace engine {
namespace {

// Links are small targets, so they reach this many units further.
constexpr float kLinkReach = 6;

}  // namespace

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  color = style.color;
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Reshape();
}

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  color = style.color;
  Reshape();
}

void Text::SetMaxLines(int lines) {
  if (std::exchange(max_lines_, lines) != lines) Reshape();
}

void Text::SetWraps(bool wraps) {
  if (std::exchange(wraps_, wraps) != wraps) Reshape();
}

void Text::SetCutsWords(bool cuts) {
  if (std::exchange(cuts_words_, cuts) != cuts) Reshape();
}

std::vector<std::string> Text::ShownLines() const {
  const std::string& shown = styled().text;
  std::vector<std::string> texts;
  for (const Paragraph::Line& line : Lines(rect().width())) {
    // Line offsets count bytes of the styled text, not of the text as it was set, which may hold
    // tags.
    std::string text(Trimmed(std::string_view(shown).substr(line.begin, line.end - line.begin)));
    if (line.ellipsis) text += "…";
    texts.push_back(std::move(text));
  }
  return texts;
}

void Text::SetMarkup(bool markup) {
  if (std::exchange(markup_, markup) != markup) Reshape();
}

void Text::Reshape() {
  // Both caches go before the layout is invalidated, so that new wishes are measured on the new
  // text.
  paragraph_.reset();
  wrapped_at_.reset();
  rect().InvalidateLayout();
}

const Paragraph& Text::paragraph() const {
  if (paragraph_) return *paragraph_;
  const std::string shown = style_.capitals ? ToUpper(text_) : text_;
  paragraph_.emplace(markup_ ? ParseMarkup(shown) : PlainText(shown), style_);
  return *paragraph_;
}

const std::vector<Paragraph::Line>& Text::Lines(float width) const {
  // Text that does not wrap has the same lines at any width, so a resize leaves the cache valid.
  if (!wraps_) width = kInfinity;
  // There is one cached list: asking for another width overwrites the lines that an earlier
  // reference points to.
  if (std::exchange(wrapped_at_, width) != width) {
    lines_ = paragraph().Wrap(width, max_lines_, cuts_words_);
  }
  return lines_;
}

float Text::HeightOf(const std::vector<Paragraph::Line>& lines, size_t count) const {
  float height = 0;
  for (size_t i = 0; i < count; ++i) height += style_.HeightOfLine(lines[i].glyphs.empty());
  return height;
}

float Text::PreferredHeight(float width) const {
  const auto& lines = Lines(width);
  return HeightOf(lines, lines.size());
}

Box2 Text::LineBox(size_t index) const {
  const auto& lines = Lines(rect().width());
  const Box2 bounds = rect().bounds();
  const bool exists = index < lines.size();
  const Vec2 size{exists ? lines[index].width : 0,
                  style_.HeightOfLine(exists && lines[index].glyphs.empty())};
  const float all = lines.empty() ? size.y : HeightOf(lines, lines.size());
  const Vec2 spare = bounds.size() - Vec2(size.x, all);
  const float above = HeightOf(lines, std::min(index, lines.size()));
  const Vec2 corner{bounds.min.x + spare.x * ShareBefore(horizontal),
                    bounds.max.y - spare.y * ShareBefore(vertical) - above - size.y};
  return {corner, corner + size};
}

std::vector<Text::Piece> Text::Pieces() const {
  std::vector<Piece> pieces;
  const auto& lines = Lines(rect().width());
  for (size_t i = 0; i < lines.size(); ++i) {
    const Box2 line = LineBox(i);
    float pen = line.min.x;
    for (const Paragraph::Glyph& glyph : lines[i].glyphs) {
      // The first test also guards the second: at the very first glyph there is no last piece to
      // compare with.
      if (&glyph == &lines[i].glyphs.front() || glyph.span != pieces.back().span) {
        pieces.push_back({{{pen, line.min.y}, line.max}, glyph.span});
      }
      pieces.back().box.max.x = pen += glyph.advance;
    }
  }
  return pieces;
}

std::optional<std::string> Text::LinkAt(Vec2 local) const {
  if (on_link.empty()) return {};
  // Exact hits are tried on all pieces before the wider reach, so a link's margin does not take a
  // tap from a link beside it.
  for (const float reach : {0.0f, kLinkReach}) {
    for (const auto& [box, span] : Pieces()) {
      const auto& link = styled().spans[span].link;
      if (link && Box2{box.min - reach, box.max + reach}.Contains(local)) return link;
    }
  }
  return {};
}

void Text::OnPointerClick(const Pointer& pointer) {
  // Goes by where the finger came down, not where it left.
  if (const auto link = LinkAt(rect().FromScreen(pointer.start))) on_link(*link);
}

Vec2 Text::CaretAt(size_t offset) const {
  const auto& lines = Lines(rect().width());
  const std::string& shown = styled().text;
  size_t index = lines.size();
  // After a final newline the caret stands on a line that has no entry, so the index stays one
  // past the last. In "ab\n", offset 3 lies below the line and offset 2 on it.
  if (!shown.empty() && (offset < shown.size() || shown.back() != '\n')) {
    do --index;
    while (lines[index].begin > offset);
  }
  const Box2 line = LineBox(index);
  Vec2 caret{line.min.x, line.center().y};
  if (index == lines.size()) return caret;
  for (const Paragraph::Glyph& glyph : lines[index].glyphs) {
    // Adds up all glyphs that belong to earlier bytes instead of stopping at the first later one,
    // so the glyphs need not be in byte order.
    if (glyph.cluster < offset) caret.x += glyph.advance;
  }
  return caret;
}

void Text::Paint(Painter& painter) {
  const auto& lines = Lines(rect().width());
  for (size_t i = 0; i < lines.size(); ++i) {
    const Box2 line = LineBox(i);
    if (!painter.IsVisible(line)) continue;
    // The baseline lies half a capital's height below the middle, which centres capitals in the
    // line.
    Vec2 pen{line.min.x, line.center().y - style_.size * kCapHeight / 2};
    for (const Paragraph::Glyph& glyph : lines[i].glyphs) {
      const auto& marked = styled().spans[glyph.span].color;
      painter.AddGlyph(glyph.face, glyph.id, style_.size, pen + glyph.offset,
                       marked ? marked->WithAlpha(marked->a * color.a) : color);
      pen.x += glyph.advance;
    }
  }
}

}  // namespace engine
