/*
 * Writes link markup and opens links. OpenLink drops a target that IsOpenableLink refuses, reduces
 * a telephone link to what DialledNumber returns, and hands the system a well-formed URL.
 */
#include "screens/common/links.h"

#include "core/guide.h"
#include "core/text_cleaner.h"
#include "engine/bridge/device.h"
#include "engine/net/url.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"

namespace guide {

std::string LinkMarkup(std::string_view target, std::string_view text) {
  // The target is percent-encoded, so it still works as a URL, while the text gets similar-looking
  // brackets, since it is meant to be read.
  static constexpr Replacement kInTarget[] = {{"\"", "%22"}, {"<", "%3C"}, {">", "%3E"}};
  static constexpr Replacement kInText[] = {{"<", "‹"}, {">", "›"}};
  return fmt::format("<link=\"{}\">{}</link>", ReplaceInTurn(target, kInTarget),
                     ReplaceInTurn(text, kInText));
}

bool IsOpenableLink(std::string_view target) {
  static const Pattern kOtherSchemes("(?i)^(tel|mailto|geo):");
  target = Trimmed(target);
  return IsWebUrl(target) || kOtherSchemes.FoundIn(target);
}

std::string DialledNumber(std::string_view written) {
  static const Pattern kExtension(R"((?i)^(.*?)\s*(?:ext(?:ension)?\.?|x|,)\s*(\d+)\s*$)");
  static const Pattern kTrunkPrefix(R"(\(0\))");
  // A phone keypad's letters, from A on.
  static constexpr std::string_view kKeypad = "22233344455566677778889999";
  written = Trimmed(written);
  std::string number(written), extension;
  // The extension is cut off before letters become digits, or "ext" would dial 398. "555 0100 ext.
  // 12" gives "5550100,12".
  if (const auto found = kExtension.FindAll(written); !found.empty()) {
    number = found.front()[1];
    extension = found.front()[2];
  }
  // "+44 (0)20 …" and "0044 20 …" both dial "+4420…".
  const bool international = number.starts_with('+') || number.starts_with("00");
  // A national number keeps its bracketed zero: "(0)20" dials "020".
  if (international) number = kTrunkPrefix.ReplaceAll(number.substr(number[0] == '+' ? 1 : 2), "");
  std::string dialled = international ? "+" : "";
  for (const char c : number) {
    if (c >= '0' && c <= '9') dialled += c;
    // Clearing this bit turns a small letter into its capital, so "help" and "HELP" both dial
    // 4357. A digit lands outside A to Z and is not added twice.
    const char upper = static_cast<char>(c & ~0x20);
    if (upper >= 'A' && upper <= 'Z') dialled += kKeypad[upper - 'A'];
  }
  if (!extension.empty()) dialled += "," + extension;
  return dialled;
}

void OpenLink(std::string_view target) {
  if (!IsOpenableLink(target)) return LogWarning("Not opening the link {}", target);
  std::string url(Trimmed(target));
  if (url.starts_with("tel:")) url = "tel:" + DialledNumber(std::string_view(url).substr(4));
  Device::Get().OpenUrl(WellFormedUrl(url));
}

}  // namespace guide
