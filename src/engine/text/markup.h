#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

// Well-formed text without tags, and how each stretch of it looks.
struct StyledText {
  struct Span {
    // The byte at which it starts; it runs to the start of the next.
    size_t begin = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<std::string> link;
  };

  std::string text;
  // Never empty.
  std::vector<Span> spans{1};
};

// Reads <b>, <i> (also <strong>, <em>), <br>, <color=…> and <link=…>; they need not be closed.
// Other tags are dropped, and a "<" that starts no tag stays. "&lt;" and "&gt;" show as "<", ">".
StyledText ParseMarkup(std::string_view markup);

// The text as it stands, tags and all.
StyledText PlainText(std::string_view text);

}  // namespace engine
