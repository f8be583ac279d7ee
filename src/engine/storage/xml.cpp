/*
 * Presents pugixml nodes as values that can be copied freely: each shares ownership of the parsed
 * document, because its node pointer is valid only while that document lives.
 */
#include "engine/storage/xml.h"

#include <pugixml.hpp>

namespace engine {

std::optional<XmlElement> XmlElement::Parse(std::string_view text) {
  const auto document = std::make_shared<pugi::xml_document>();
  if (!document->load_buffer(text.data(), text.size())) return std::nullopt;
  return XmlElement(document, document->internal_object());
}

std::vector<XmlElement> XmlElement::Descendants(std::string_view name) const {
  std::vector<XmlElement> found;
  // Returning false keeps find_node walking, so it visits the whole subtree and nested matches are
  // collected too.
  pugi::xml_node(node_).find_node([&](pugi::xml_node node) {
    if (node.name() == name) found.push_back({document_, node.internal_object()});
    return false;
  });
  return found;
}

std::string XmlElement::Attribute(const std::string& name) const {
  return pugi::xml_node(node_).attribute(name.c_str()).value();
}

std::string XmlElement::Text() const { return pugi::xml_node(node_).text().get(); }

}  // namespace engine
