#pragma once

#include "engine/text/paragraph.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

namespace engine {

// Wrapped text with the markup of ParseMarkup. It is shaped only when it has changed.
class Text : public Graphic {
 public:
  // Where a stretch of a line lies in the rectangle.
  struct Piece {
    Box2 box;
    uint32_t span = 0;
  };

  explicit Text(std::string text = {}, const TextStyle& style = {});

  // As it was set, markup and all.
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  // Sets the colour too.
  void SetStyle(const TextStyle& style);
  // Above 0, what does not fit in so many lines ends in an ellipsis.
  void SetMaxLines(int lines);
  void SetWraps(bool wraps);
  // Off, lines break only between words, and a word too wide for its line ends the text in an
  // ellipsis.
  void SetCutsWords(bool cuts);
  // Each line as drawn, an ellipsis included.
  std::vector<std::string> ShownLines() const;
  // Without markup, tags are shown as they stand.
  void SetMarkup(bool markup);

  Align horizontal = Align::kStart;
  Align vertical = Align::kCenter;
  // A link was tapped; it gets the link's target.
  Event<std::string> on_link;

  const StyledText& styled() const { return paragraph().styled(); }
  std::vector<Piece> Pieces() const;
  std::optional<std::string> LinkAt(Vec2 local) const;
  // The middle of a caret that stands before a byte of the shown text.
  Vec2 CaretAt(size_t offset) const;

  float PreferredWidth() const override { return paragraph().natural_width(); }
  float PreferredHeight(float width) const override;
  bool StopsTouch(Vec2 local) const override { return takes_touches || LinkAt(local); }
  bool TakesPresses() const override { return !on_link.empty(); }
  void OnPointerClick(const Pointer& pointer) override;
  void Paint(Painter& painter) override;

 private:
  const Paragraph& paragraph() const;
  const std::vector<Paragraph::Line>& Lines(float width) const;
  // The box of a line of the text as the rectangle wraps it; one past the last is empty.
  Box2 LineBox(size_t index) const;
  // Of the first `count` lines.
  float HeightOf(const std::vector<Paragraph::Line>& lines, size_t count) const;
  void Reshape();

  std::string text_;
  TextStyle style_;
  int max_lines_ = 0;
  bool wraps_ = true;
  bool cuts_words_ = true;
  bool markup_ = true;
  mutable std::optional<Paragraph> paragraph_;
  mutable std::vector<Paragraph::Line> lines_;
  mutable std::optional<float> wrapped_at_;
};

}  // namespace engine
