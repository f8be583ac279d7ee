/*
 * Turns markup into plain text and a list of style spans. ParseMarkup walks the source and at each
 * position tries a tag, then an escaped angle bracket, and otherwise copies one byte. MarkupReader
 * keeps the text so far, and its last span is the style in force; a style tag adds a changed copy
 * of that span, starting at the text's current end.
 */
#include "engine/text/markup.h"

#include <cctype>
#include <map>

#include "engine/text/unicode.h"

namespace engine {
namespace {

struct Tag {
  std::string name;
  std::string value;
  bool closing = false;
  size_t length = 0;
};

// The tag at the start of `text`, if one stands there.
std::optional<Tag> ReadTag(std::string_view text) {
  if (!text.starts_with('<')) return {};
  // Another '<' before the '>' means that the first starts no tag: in "a < b <i>" only "<i>" is
  // read as one. The '>' found here also stops the scans below.
  const size_t end = text.find_first_of("<>", 1);
  if (end == text.npos || text[end] != '>') return {};
  Tag tag{.closing = text[1] == '/', .length = end + 1};
  size_t at = tag.closing ? 2 : 1;
  if (!std::isalpha(static_cast<unsigned char>(text[at]))) return {};
  while (std::isalnum(static_cast<unsigned char>(text[at]))) tag.name += std::tolower(text[at++]);
  if (std::string_view(" \t\r\n=/>:").find(text[at]) == text.npos) return {};
  if (text[at] != '=') return tag;
  std::string_view value = text.substr(at + 1, end - at - 1);
  // The size check keeps a lone quote from counting as both ends of a pair.
  if (value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'')) {
    value = value.substr(1, value.size() - 2);
  }
  tag.value = value;
  return tag;
}

std::optional<Color> ReadColor(const std::string& value) {
  static const std::map<std::string, uint32_t> kNamed = {
      {"BLACK", 0x000000}, {"WHITE", 0xffffff},  {"RED", 0xff0000},    {"GREEN", 0x008000},
      {"BLUE", 0x0000ff},  {"YELLOW", 0xffff00}, {"ORANGE", 0xffa500}, {"PURPLE", 0x800080},
      {"GREY", 0x808080},  {"GRAY", 0x808080}};
  const auto named = kNamed.find(ToUpper(value));
  return named == kNamed.end() ? Color::FromHtml(value) : Color::Rgb(named->second);
}

// Follows the tags and cuts the text into spans.
class MarkupReader {
 public:
  // Dropping '\r' leaves one line break of "\r\n".
  void Append(char byte) {
    if (byte != '\r') result.text += byte == '\t' ? ' ' : byte;
  }

  void Apply(const Tag& tag) {
    if (tag.name == "br") return Append('\n');
    StyledText::Span span = result.spans.back();
    if (tag.name == "b" || tag.name == "strong") {
      span.bold = Nest(bold_depth_, tag);
    } else if (tag.name == "i" || tag.name == "em") {
      span.italic = Nest(italic_depth_, tag);
    } else if (tag.name == "link") {
      // Links do not nest as bold and italic do: a closing tag ends the link, however many were
      // opened.
      span.link = tag.closing ? std::nullopt : std::optional(tag.value);
    } else if (tag.name != "color") {
      return;
    } else if (!tag.closing) {
      // Pushed even when the colour cannot be read, so that the closing tag takes back its own
      // entry and not that of an outer tag.
      outer_colors_.push_back(span.color);
      if (const auto color = ReadColor(tag.value)) span.color = color;
    } else if (!outer_colors_.empty()) {
      span.color = outer_colors_.back();
      outer_colors_.pop_back();
    }
    // A span that has no text yet is replaced, so "<b><i>x" gives a single span from 0, both bold
    // and italic. The push below keeps the list from ever being empty.
    if (span.begin == result.text.size()) result.spans.pop_back();
    span.begin = result.text.size();
    result.spans.push_back(std::move(span));
  }

  StyledText result;

 private:
  static bool Nest(int& depth, const Tag& tag) {
    // A stray closing tag stops at 0 and does not cancel a later opening one: "</b><b>x" is still
    // bold.
    depth = std::max(0, depth + (tag.closing ? -1 : 1));
    return depth > 0;
  }

  int bold_depth_ = 0;
  int italic_depth_ = 0;
  std::vector<std::optional<Color>> outer_colors_;
};

}  // namespace

StyledText ParseMarkup(std::string_view markup) {
  const std::string source = WellFormed(markup);
  MarkupReader reader;
  for (size_t at = 0; at < source.size();) {
    const std::string_view rest = std::string_view(source).substr(at);
    if (const auto tag = ReadTag(rest)) {
      reader.Apply(*tag);
      at += tag->length;
    } else if (rest.starts_with("&lt;") || rest.starts_with("&gt;")) {
      // Written so that they start no tag.
      reader.Append(rest[1] == 'l' ? '<' : '>');
      at += std::size("&lt;") - 1;
    } else {
      reader.Append(source[at++]);
    }
  }
  return std::move(reader.result);
}

StyledText PlainText(std::string_view text) { return {.text = WellFormed(text)}; }

}  // namespace engine
