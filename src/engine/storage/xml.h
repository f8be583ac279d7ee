#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine {

// An element of an XML document, which it keeps alive.
class XmlElement {
 public:
  // The document itself. None when the text is not well formed.
  static std::optional<XmlElement> Parse(std::string_view text);

  // The elements of that name at any depth below this one, in document order.
  std::vector<XmlElement> Descendants(std::string_view name) const;
  // Both are empty when absent.
  std::string Attribute(const std::string& name) const;
  std::string Text() const;

 private:
  XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
      : document_(std::move(document)), node_(node) {}

  std::shared_ptr<pugi::xml_document> document_;
  pugi::xml_node_struct* node_;
};

}  // namespace engine
