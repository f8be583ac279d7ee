#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Encodes everything but letters, digits, "-._~" and the characters in `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = "");

// Encodes only what no URL may hold, such as blanks and non-ASCII; existing escapes stay.
std::string WellFormedUrl(std::string_view url);

// RFC 3986 resolution. None when either is malformed or the base is not absolute.
std::optional<std::string> ResolveUrl(std::string_view base, std::string_view reference);

bool IsWebUrl(std::string_view url);

}  // namespace engine
