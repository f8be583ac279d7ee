/*
 * Escapes, resolves and checks URLs, with uriparser for the RFC 3986 part. `ResolveUrl` passes
 * both texts through `WellFormedUrl` first, because the parser rejects raw blanks and non-ASCII.
 */
#include "engine/net/url.h"

#include <uriparser/Uri.h>

#include "engine/text/pattern.h"

namespace engine {
namespace {

// A parsed URI. It points into the text that it was parsed from.
struct Uri : UriUriA {
  // Zeroed, so that the destructor has nothing to free in a URI that was never parsed.
  Uri() : UriUriA{} {}
  Uri(const Uri&) = delete;
  ~Uri() { uriFreeUriMembersA(this); }

  bool Parse(const std::string& text) {
    return uriParseSingleUriA(this, text.c_str(), nullptr) == URI_SUCCESS;
  }
  std::string ToString() const {
    int length = 0;
    uriToStringCharsRequiredA(this, &length);
    // The length leaves out the terminator, which the string has room for beyond its end; hence
    // the + 1 below.
    std::string text(length, '\0');
    uriToStringA(text.data(), this, length + 1, nullptr);
    return text;
  }
};

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view kept) {
  std::string encoded;
  // Unsigned, so that a byte above 0x7F gives two hex digits: "é" in UTF-8 becomes %C3%A9.
  for (const unsigned char c : text) {
    const bool unreserved =
        c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
    if (unreserved || kept.find(c) != kept.npos) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

std::string WellFormedUrl(std::string_view url) {
  // Brackets belong around a host's address and a percent sign before two digits, nowhere else.
  static const Pattern kStray(R"((//\[[[:xdigit:]:.]+\]|%[[:xdigit:]]{2})|[%\[\]])");
  return kStray.ReplaceEach(
      PercentEncode(url, ":/?#[]@!$&'()*+,;=%"), [](const Pattern::Groups& groups) {
        // Group 1 holds what is in its right place. "%20" stays, while the sign in "50%" becomes
        // "%25".
        return groups[1].empty() ? PercentEncode(groups[0]) : std::string(groups[0]);
      });
}

std::optional<std::string> ResolveUrl(std::string_view base, std::string_view reference) {
  // These must outlive all three URIs, `resolved` included, which point into them.
  const std::string base_text = WellFormedUrl(base), reference_text = WellFormedUrl(reference);
  Uri base_uri, reference_uri, resolved;
  if (!base_uri.Parse(base_text) || !reference_uri.Parse(reference_text)) return std::nullopt;
  if (uriAddBaseUriA(&resolved, &reference_uri, &base_uri) != URI_SUCCESS) return std::nullopt;
  return resolved.ToString();
}

bool IsWebUrl(std::string_view url) {
  static const Pattern kScheme("(?i)^https?://");
  return kScheme.FoundIn(url);
}

}  // namespace engine
