#include "screens/common/links.h"

#include "core/guide.h"
#include "core/text_cleaner.h"
#include "engine/bridge/device.h"
#include "engine/net/url.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"

namespace guide {

std::string LinkMarkup(std::string_view target, std::string_view text) {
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

void OpenLink(std::string_view target) {
  static const Pattern kNumberPunctuation(R"([\s().-])");
  if (!IsOpenableLink(target)) return LogWarning("Not opening the link {}", target);
  std::string url(Trimmed(target));
  if (url.starts_with("tel:")) url = kNumberPunctuation.ReplaceAll(url, "");
  Device::Get().OpenUrl(WellFormedUrl(url));
}

}  // namespace guide
