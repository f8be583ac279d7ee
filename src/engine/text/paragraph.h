#pragma once

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

// Lengths are in the user's units.
struct TextStyle {
  FontFace face = FontFace::kRegular;
  float size = 15;
  // From baseline to baseline; 0 gives the face's own.
  float line_height = 0;
  float letter_spacing = 0;
  Color color = kBlack;
  // Shown in capitals, whatever case the text was given in; meant for names, not for links.
  bool capitals = false;
  // The height of an empty line, the one that sets paragraphs apart; 0 gives a line's.
  float blank_line_height = 0;

  float LineHeight() const { return line_height > 0 ? line_height : size * kNaturalLineHeight; }
  float HeightOfLine(bool blank) const {
    return blank && blank_line_height > 0 ? blank_line_height : LineHeight();
  }
  TextStyle Colored(Color other) const {
    TextStyle colored = *this;
    colored.color = other;
    return colored;
  }
};

// A text that is shaped once and can then be broken into lines at any width.
class Paragraph {
 public:
  struct Glyph {
    FontFace face = FontFace::kRegular;
    uint32_t id = 0;
    // Indexes into the text's bytes and spans.
    uint32_t cluster = 0;
    uint32_t span = 0;
    float advance = 0;
    Vec2 offset{0};
    bool may_start_line = false;
    // Its bidirectional level, odd for right to left, and that of its paragraph.
    uint8_t level = 0;
    uint8_t base = 0;
  };
  struct Line {
    // In the order they are drawn, from the left.
    std::vector<Glyph> glyphs;
    // The bytes of the text it shows.
    size_t begin = 0;
    size_t end = 0;
    // It ends in an ellipsis for what is left out.
    bool ellipsis = false;
    // Without the blanks at its end.
    float width = 0;
  };

  Paragraph() = default;
  Paragraph(StyledText text, const TextStyle& style);

  const StyledText& styled() const { return styled_; }
  // The width at which only line breaks in the text end a line.
  float natural_width() const { return natural_width_; }
  // A word wider than a line is cut, or with `cut_words` false ends the text there in an ellipsis.
  // With `max_lines` above 0, what is left out becomes an ellipsis. An empty text has no lines.
  std::vector<Line> Wrap(float width, int max_lines = 0, bool cut_words = true) const;

 private:
  char CharacterOf(const Glyph& glyph) const { return styled_.text[glyph.cluster]; }
  // Where the line that starts at `first` ends, and whether that cuts a word.
  std::pair<size_t, bool> EndOfLine(size_t first, float width) const;
  Line MakeLine(size_t first, size_t end) const;
  Line ShortenedLine(size_t first, float width) const;

  StyledText styled_;
  TextStyle style_;
  std::vector<Glyph> glyphs_;
  float natural_width_ = 0;
};

}  // namespace engine
