/*
 * Turns JSON text into records and reports what does not fit. ReadJson screens the text, parses it
 * and passes the root to a callback, from which the Read overloads convert single values while
 * Find and ForEachElement step into objects and arrays. A misfit throws JsonError, which picks up
 * a path step at each level it leaves, until ReadOrSkip swallows it or ReadJson logs it and
 * returns false.
 */
#include "model/json_reader.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/log.h"
#include "engine/text/strings.h"

namespace guide {
namespace {

// Records are read, walked and freed recursively; a real guide is about a dozen levels deep.
constexpr int kDeepestNesting = 128;

// Values that are quoted in a message are cut to this length.
constexpr size_t kLongestQuote = 40;

[[noreturn]] void Refuse(std::string_view expected, const nlohmann::json& found) {
  if (found.is_structured()) {
    throw JsonError(fmt::format("expected {}, found an {}", expected, found.type_name()));
  }
  std::string value = found.dump();
  if (value.size() > kLongestQuote) value = value.substr(0, kLongestQuote) + "…";
  throw JsonError(fmt::format("expected {}, found the {} {}", expected, found.type_name(), value));
}

// Counted before parsing, so that a megabyte of brackets costs no memory.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Steps over the escaped character, so that an escaped quote does not end the string.
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ']' || c == '}') --depth;
    // Depth 128 still passes; the 129th open bracket stops the scan. Brackets inside strings never
    // get here.
    if ((c == '[' || c == '{') && ++depth > kDeepestNesting) return true;
  }
  return false;
}

template <class T>
T NumberOf(const nlohmann::json& json) {
  std::optional<double> number;
  if (json.is_number()) number = json.get<double>();
  if (json.is_string()) number = engine::ParseNumber<double>(json.get_ref<const std::string&>());
  using Limits = std::numeric_limits<T>;
  // Checked on the double, before the cast: 3e9 is refused for an int, where casting it would be
  // undefined behavior.
  if (!number || *number < Limits::lowest() || *number > Limits::max()) {
    Refuse("a number in range", json);
  }
  return static_cast<T>(*number);
}

// The keys skipped in the document being read, each logged once.
thread_local std::set<std::string, std::less<>> skipped_keys;

bool IsEmptyText(const nlohmann::json& json) { return json.is_string() && json == ""; }

// The parser takes a NUL byte for the end of the text, and would accept whatever follows it.
void RefuseNul(std::string_view text) {
  const size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return;
  throw std::runtime_error(fmt::format("it holds a NUL byte at offset {}", nul));
}

}  // namespace

// The base is built first, so place is still whole for the message and is moved from only
// afterwards.
JsonError::JsonError(const std::string& problem, std::string place)
    : runtime_error(place.empty() ? problem : fmt::format("at {}: {}", place, problem)),
      problem_(problem),
      place_(std::move(place)) {}

JsonError JsonError::Within(std::string_view step) const {
  // The path grows from the inside out: id within [0] gives [0].id, and that within pois gives
  // pois[0].id, with no dot before a bracket.
  const bool index_follows = place_.starts_with('[') || place_.empty();
  return JsonError(problem_, fmt::format("{}{}{}", step, index_follows ? "" : ".", place_));
}

void JsonValue::ReadAt(std::string_view step, const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonError& error) {
    throw error.Within(step);
  }
}

bool JsonValue::ReadOrSkip(std::string_view key, const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const JsonError& error) {
    // A thousand records with the same bad key give one line. Its path starts inside this key, as
    // the outer levels have not added theirs.
    if (skipped_keys.emplace(key).second) {
      engine::Log("Skipped \"{}\", which nothing reads: {}", key, error.what());
    }
    return false;
  }
}

const nlohmann::json* JsonValue::Find(std::string_view key) const {
  if (!json_.is_object()) Refuse("an object", json_);
  const auto found = json_.find(key);
  return found == json_.end() || found->is_null() ? nullptr : &*found;
}

void JsonValue::ForEachElement(const std::function<void(const JsonValue&)>& read) const {
  if (!json_.is_array()) Refuse("an array", json_);
  for (size_t i = 0; i < json_.size(); ++i) {
    // A skipped null still uses up its index: in [null, 5] the 5 is reported at [1].
    if (json_[i].is_null()) continue;
    ReadAt(fmt::format("[{}]", i), [&] { read(JsonValue(json_[i])); });
  }
}

void Read(const JsonValue& value, std::string& text) {
  const nlohmann::json& json = value.json();
  if (json.is_structured()) Refuse("a text", json);
  text = json.is_string() ? json.get<std::string>() : json.dump();
}

void Read(const JsonValue& value, int& number) {
  if (!IsEmptyText(value.json())) number = NumberOf<int>(value.json());
}

void Read(const JsonValue& value, float& number) {
  if (!IsEmptyText(value.json())) number = NumberOf<float>(value.json());
}

void Read(const JsonValue& value, double& number) {
  if (!IsEmptyText(value.json())) number = NumberOf<double>(value.json());
}

void Read(const JsonValue& value, bool& flag) {
  const nlohmann::json& json = value.json();
  if (json == true || json == "true") {
    flag = true;
  } else if (json == false || json == "false" || IsEmptyText(json)) {
    flag = false;
  } else {
    // A number is read as a double, so 0.5 counts as true.
    flag = NumberOf<double>(json) != 0;
  }
}

bool ReadJson(std::string_view text, std::string_view what, std::string_view source,
              const std::function<void(const JsonValue&)>& read) {
  skipped_keys.clear();
  try {
    RefuseNul(text);
    if (NestsTooDeep(text)) throw std::runtime_error("it is nested too deep");
    // Each JsonValue only refers into this document, which is gone once ReadJson returns, so the
    // callback must copy what it keeps.
    const nlohmann::json document = nlohmann::json::parse(text);
    read(JsonValue(document));
    return true;
  } catch (const std::exception& error) {
    // Failures of the parser and of the callback end here too; what the callback had half filled
    // is the caller's to drop, as ParseJson does.
    const std::string from = source.empty() ? "" : fmt::format(" from {}", source);
    engine::LogWarning("Unreadable {}{}: {}", what, from, error.what());
    return false;
  }
}

}  // namespace guide
