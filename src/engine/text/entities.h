#pragma once

#include <string>
#include <string_view>

namespace engine {

// Turns every HTML character reference into its character: named ("&eacute;"), decimal ("&#169;")
// and hexadecimal ("&#x1F3A8;"). One that names no character stays as it is written, and so do
// "&lt;" and "&gt;" when `keep_angle_brackets` is set, for text that is read as markup later.
std::string DecodeEntities(std::string_view text, bool keep_angle_brackets = false);

}  // namespace engine
