#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads the title and the HTML-like text of an information card.
namespace guide {

// A title such as "Getting Here [site]", taken apart.
struct CardTitle {
  std::string shown;
  std::string tag = "none";
};
CardTitle ParseCardTitle(std::string_view title);

// A card's paragraphs, still with their tags, in the order written; text between them, such as a
// list, is a paragraph of its own.
struct CardBody {
  std::vector<std::string> paragraphs;
  bool has_paragraph_tags = false;
};
CardBody SplitParagraphs(std::string_view text);

// Markup for a label, in which phone numbers and e-mail addresses are links.
std::string ParseParagraph(std::string_view paragraph);

}  // namespace guide
