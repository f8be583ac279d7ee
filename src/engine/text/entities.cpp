/*
 * Decodes HTML character references in one pass from left to right. DecodeEntities copies the text
 * between references and hands what stands between '&' and ';' to Numbered or Named; the code that
 * comes back is appended as UTF-8. Output is not read again, so "&amp;lt;" comes out as "&lt;".
 */
#include "engine/text/entities.h"

#include <libxml/HTMLparser.h>
#include <unicode/utf8.h>

#include <charconv>
#include <optional>

namespace engine {
namespace {

// Longer than any name of the table, or any number that names a character.
constexpr size_t kLongestReference = 32;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Must hold for a number before AppendUtf8 sees it, since U8_APPEND_UNSAFE encodes without
// checking. Zero and the surrogates are refused.
bool IsCharacter(char32_t code) {
  return code > 0 && code <= kLastCodePoint && !(code >= 0xD800 && code <= 0xDFFF);
}

std::optional<char32_t> Numbered(std::string_view digits) {
  int base = 10;
  if (digits.starts_with('x') || digits.starts_with('X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  uint32_t code = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
  // from_chars stops at the first byte that is no digit, hence the comparison of `end`: "12a" is
  // refused, as are a bare "x" and a number past 32 bits.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return {};
  if (!IsCharacter(code)) return {};
  return code;
}

std::optional<char32_t> Named(std::string_view name, bool keep_angle_brackets) {
  if (keep_angle_brackets && (name == "lt" || name == "gt")) return {};
  // The table knows the entities of HTML 4; "&apos;" came with XHTML.
  if (name == "apos") return U'\'';
  const std::string terminated(name);
  const htmlEntityDesc* entity =
      htmlEntityLookup(reinterpret_cast<const xmlChar*>(terminated.c_str()));
  if (!entity) return {};
  return entity->value;
}

void AppendUtf8(std::string& text, char32_t code) {
  char bytes[U8_MAX_LENGTH];
  int32_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, code);
  text.append(bytes, length);
}

}  // namespace

std::string DecodeEntities(std::string_view text, bool keep_angle_brackets) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t amp = text.find('&', at);
    decoded.append(text.substr(at, amp - at));
    if (amp == text.npos) break;
    const size_t semicolon = text.find(';', amp + 1);
    const std::string_view inside =
        semicolon == text.npos ? "" : text.substr(amp + 1, semicolon - amp - 1);
    std::optional<char32_t> code;
    if (!inside.empty() && inside.size() <= kLongestReference) {
      code =
          inside.starts_with('#') ? Numbered(inside.substr(1)) : Named(inside, keep_angle_brackets);
    }
    if (!code) {
      decoded += '&';
      // Only the '&' is passed over, as a reference may start right behind it: "&&amp;" gives
      // "&&".
      at = amp + 1;
      continue;
    }
    AppendUtf8(decoded, *code);
    at = semicolon + 1;
  }
  return decoded;
}

}  // namespace engine
