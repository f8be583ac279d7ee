#pragma once

#include <string>
#include <string_view>

// Links whose target and text come from a feed or a guide.
namespace guide {

// Neither argument can end the link or start another tag.
std::string LinkMarkup(std::string_view target, std::string_view text);

// Only http, https, tel, mailto and geo are.
bool IsOpenableLink(std::string_view target);

// The number that a "tel:" link written so dials: its digits, letters as on a keypad, a "+" for an
// international number ("+44 …" or "0044 …") and a pause before an extension ("…,12").
std::string DialledNumber(std::string_view written);

// Hands an openable link to the system, as a well-formed URL.
void OpenLink(std::string_view target);

}  // namespace guide
