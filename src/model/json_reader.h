#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Maps JSON onto plain records. A record takes part by having a function
//   void Read(const JsonValue& json, Record& record);
namespace guide {

// A value of the wrong kind. The message says where it lies, as in `[2].zone.pois[0].id`.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& problem, std::string place = "");
  // The same error, one key or index further out.
  JsonError Within(std::string_view step) const;

 private:
  std::string problem_, place_;
};

// A value, never null, of a document being read. One of the wrong kind fails the whole document.
class JsonValue {
 public:
  explicit JsonValue(const nlohmann::json& json) : json_(json) {}

  // A key that is missing or null leaves the field as it is. Case matters.
  template <class T>
  void Field(std::string_view key, T& field) const {
    if (const nlohmann::json* value = Find(key)) {
      ReadAt(key, [&] { Read(JsonValue(*value), field); });
    }
  }
  // For a field that nothing reads: a value of the wrong kind is skipped, with a log line, rather
  // than failing the document.
  template <class T>
  void Unread(std::string_view key, T& field) const {
    if (const nlohmann::json* value = Find(key)) {
      if (!ReadOrSkip(key, [&] { Read(JsonValue(*value), field); })) field = T{};
    }
  }
  // Reads an array's elements, less its nulls.
  void ForEachElement(const std::function<void(const JsonValue&)>& read) const;
  const nlohmann::json& json() const { return json_; }

 private:
  const nlohmann::json* Find(std::string_view key) const;
  // Runs `read`, and says that a JsonError from it lies within `step`.
  static void ReadAt(std::string_view step, const std::function<void()>& read);
  // False, with a log line once a document for each key, when `read` finds the wrong kind.
  static bool ReadOrSkip(std::string_view key, const std::function<void()>& read);

  const nlohmann::json& json_;
};

// Editors are loose about quotes, so a number may come as a text and a text as a number.
void Read(const JsonValue& json, std::string& text);
void Read(const JsonValue& json, int& number);
void Read(const JsonValue& json, float& number);
void Read(const JsonValue& json, double& number);
void Read(const JsonValue& json, bool& flag);

template <class T>
void Read(const JsonValue& json, std::optional<T>& value) {
  Read(json, value.emplace());
}

template <class T>
void Read(const JsonValue& json, std::shared_ptr<T>& record) {
  record = std::make_shared<T>();
  Read(json, *record);
}

template <class T>
void Read(const JsonValue& json, std::vector<T>& list) {
  json.ForEachElement([&](const JsonValue& element) { Read(element, list.emplace_back()); });
}

// False, with a log line about `what` from `source` (an address or file), when the text is
// malformed or nested absurdly deep.
bool ReadJson(std::string_view text, std::string_view what, std::string_view source,
              const std::function<void(const JsonValue&)>& read);

template <class T>
std::optional<T> ParseJson(std::string_view text, std::string_view what,
                           std::string_view source = {}) {
  std::optional<T> record;
  if (!ReadJson(text, what, source, [&](const JsonValue& json) { Read(json, record); })) return {};
  return record;
}

}  // namespace guide
