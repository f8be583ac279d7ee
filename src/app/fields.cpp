/*
 * Reads typed values out of a JSON object and throws a VenueError when one does not fit. Read in
 * the header fetches a value through Take, which records the key, and passes it to the Convert
 * overload for the field's type. RefuseUnknownKeys belongs after the last read, since a key not
 * yet taken counts as unknown.
 */
#include "app/fields.h"

namespace guide {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 16;
constexpr double kLargestNumber = 1e9;

// A discarded value for a text that is malformed or nested absurdly deep.
Json ParseShallow(std::string_view text) {
  bool too_deep = false;
  // Once set, the flag stays set, so a partly filtered value is never returned. The final false
  // makes malformed text give a discarded value instead of an exception.
  Json value = Json::parse(
      text, [&](int depth, auto, const auto&) { return !(too_deep |= depth > kDeepestNesting); },
      false);
  return too_deep ? Json(Json::value_t::discarded) : value;
}

}  // namespace

Fields::Fields(Json object, std::string place)
    : object_(std::move(object)), place_(std::move(place)) {
  // A discarded value is not an object either, so malformed text ends here.
  if (!object_.is_object()) Fail("expected a well-formed JSON object");
}

Fields Fields::Parse(std::string_view text, std::string place) {
  return {ParseShallow(text), std::move(place)};
}

Fields Fields::Nested(const std::string& key) {
  // The nested object keeps its own record of taken keys and needs its own RefuseUnknownKeys call.
  return {Has(key) ? Unquoted(Take(key)) : Json::object(), fmt::format("{}: {}", place_, key)};
}

std::vector<std::string> Fields::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : object_.items()) keys.push_back(entry.key());
  return keys;
}

void Fields::RefuseUnknownKeys() const {
  for (const std::string& key : Keys()) {
    if (!taken_.contains(key)) Fail(fmt::format("unknown key \"{}\"", key));
  }
}

void Fields::Fail(std::string_view problem) const {
  throw VenueError(fmt::format("{}: {}", place_, problem));
}

const Json& Fields::Take(const std::string& key) {
  taken_.insert(key);
  // Throws on a missing key, so callers check Has first.
  return object_.at(key);
}

size_t Fields::IndexAmong(const std::string& key, std::span<const std::string_view> names) {
  std::string name;
  Read(key, name);
  const auto found = std::ranges::find(names, name);
  Expect(found != names.end(), key, fmt::format("one of \"{}\"", fmt::join(names, "\", \"")));
  return found - names.begin();
}

void Fields::Expect(bool holds, const std::string& key, std::string_view expected) const {
  if (!holds) Fail(fmt::format("\"{}\": expected {}", key, expected));
}

Json Fields::Unquoted(const Json& value) {
  // Turns the text "5" into the number 5. Text that is not JSON becomes a discarded value, which
  // then fails the caller's check of its kind.
  return value.is_string() ? ParseShallow(value.get<std::string>()) : value;
}

void Fields::Convert(const Json& value, const std::string& key, std::string& text) const {
  // Not unquoted, or a title such as "2024" would become a number and be refused.
  Expect(value.is_string(), key, "a text");
  text = value;
}

// Modelling tools often store a switch as 0 or 1.
void Fields::Convert(const Json& value, const std::string& key, bool& flag) const {
  const Json plain = Unquoted(value);
  Expect(plain.is_boolean() || plain == 0 || plain == 1, key, "true or false");
  flag = plain == true || plain == 1;
}

void Fields::Convert(const Json& value, const std::string& key, int& number) const {
  const Json plain = Unquoted(value);
  // The limit of 1e9 keeps the value within an int; 3.0 is refused because it is not stored as an
  // integer.
  Expect(plain.is_number_integer() && std::abs(plain.get<double>()) < kLargestNumber, key,
         "a whole number");
  number = plain;
}

void Fields::Convert(const Json& value, const std::string& key, float& number) const {
  const Json plain = Unquoted(value);
  Expect(plain.is_number() && std::abs(plain.get<double>()) < kLargestNumber, key, "a number");
  number = plain;
}

void Fields::Convert(const Json& value, const std::string& key, Color& color) const {
  const auto parsed = value.is_string() ? Color::FromHtml(value.get<std::string>()) : std::nullopt;
  Expect(parsed.has_value(), key, "a colour such as \"#1F6F6B\"");
  color = *parsed;
}

void Fields::Convert(const Json& value, const std::string& key,
                     SerializableDecimal& decimal) const {
  // A quoted decimal is parsed from its own digits, without passing through a double.
  const auto parsed = Decimal::Parse(value.is_string() ? value.get<std::string>() : value.dump());
  Expect(parsed.has_value(), key, "a decimal number");
  decimal.value = *parsed;
}

}  // namespace guide
