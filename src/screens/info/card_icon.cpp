#include "screens/info/card_icon.h"

#include <array>
#include <utility>

#include "engine/text/unicode.h"

namespace guide {
namespace {

// Words of a title, in capitals, and the icon of a card about them; the first that a title holds
// wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kTopics = {{
    {"HOUR", "schedule"},
    {"ADMISSION", "confirmation_number"},
    {"TICKET", "confirmation_number"},
    {"GETTING", "directions"},
    {"DIRECTION", "directions"},
    {"PARKING", "local_parking"},
    {"ACCESS", "accessible"},
    {"CAFÉ", "local_cafe"},
    {"CAFE", "local_cafe"},
    {"SHOP", "storefront"},
    {"CONTACT", "call"},
    {"USING", "help_outline"},
    {"ABOUT", "info_outline"},
}};

}  // namespace

std::string_view CardIcon(std::string_view title, std::string_view tag) {
  const std::string words = engine::ToUpper(title);
  for (const auto& [word, icon] : kTopics) {
    if (words.find(word) != std::string::npos) return icon;
  }
  if (tag == "site") return "account_balance";
  if (tag == "app") return "smartphone";
  return "article";
}

}  // namespace guide
