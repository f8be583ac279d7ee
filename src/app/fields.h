#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "app/venue.h"
#include "map/geo_reference.h"

namespace guide {

// A JSON object of a venue's files, read strictly: a value of the wrong kind, and a key that nobody
// asked for, are a VenueError. Any value may also be given as a text that holds its JSON.
class Fields {
 public:
  // `place` starts every message: the file, and the node if there is one.
  Fields(nlohmann::json object, std::string place);
  static Fields Parse(std::string_view text, std::string place);

  // A missing key leaves the field as it is.
  template <class T>
  bool Read(const std::string& key, T& field) {
    if (Has(key)) Convert(Take(key), key, field);
    return Has(key);
  }
  template <class T>
  void Require(const std::string& key, T& field) {
    if (!Read(key, field)) Fail(fmt::format("\"{}\" is missing", key));
  }
  // One of `names`, whose order is that of the enumeration.
  template <class Choice>
  bool ReadChoice(const std::string& key, Choice& field, std::span<const std::string_view> names) {
    if (Has(key)) field = static_cast<Choice>(IndexAmong(key, names));
    return Has(key);
  }
  // An empty one when the key is missing.
  Fields Nested(const std::string& key);

  void Set(const std::string& key, std::string text) { object_[key] = std::move(text); }
  bool Has(const std::string& key) const { return object_.contains(key); }
  std::vector<std::string> Keys() const;
  void RefuseUnknownKeys() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  using Json = nlohmann::json;

  const Json& Take(const std::string& key);
  size_t IndexAmong(const std::string& key, std::span<const std::string_view> names);
  void Expect(bool holds, const std::string& key, std::string_view expected) const;
  void Convert(const Json& value, const std::string& key, std::string& text) const;
  void Convert(const Json& value, const std::string& key, bool& flag) const;
  void Convert(const Json& value, const std::string& key, int& number) const;
  void Convert(const Json& value, const std::string& key, float& number) const;
  void Convert(const Json& value, const std::string& key, Color& color) const;
  void Convert(const Json& value, const std::string& key, SerializableDecimal& decimal) const;
  template <class T>
  void Convert(const Json& value, const std::string& key, std::vector<T>& list) const {
    const Json elements = Unquoted(value);
    Expect(elements.is_array(), key, "a list");
    list.clear();
    for (const Json& element : elements) Convert(element, key, list.emplace_back());
  }
  static Json Unquoted(const Json& value);

  Json object_;
  std::string place_;
  std::set<std::string> taken_;
};

}  // namespace guide
