/*
 * Connects libFuzzer to one target, chosen by the FUZZ_TARGET variable. Initialization looks the
 * target up and writes its examples into the corpus; after that each input goes to the target's
 * take function. The custom mutator changes values inside inputs that parse as JSON and leaves
 * other inputs to libFuzzer's byte mutations.
 */
#include <fmt/format.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "targets.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

using Json = nlohmann::json;

const fuzz::Target* target = nullptr;

// Lists a value before the values inside it. The pointers lead into the document, so they hold
// only until it is changed.
void CollectValues(Json& value, std::vector<Json*>& all) {
  all.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& inner : value) CollectValues(inner, all);
}

// Changing bytes nearly always breaks a JSON text, so most of the time its values are changed.
void ChangeAValue(Json& document, std::mt19937& random) {
  static const Json kAwkward = Json::parse(
      R"([null, true, 0, 1, 2, -1, -5000, -100001, 2147483647, -2147483648, 4294967296, 1e-30, 9e5, 1e38, 1e300, "", "x", [], {}])");
  std::vector<Json*> values;
  CollectValues(document, values);
  Json& value = *values[random() % values.size()];
  const unsigned roll = random() % 4;
  if (roll == 0 && value.is_structured() && !value.empty()) {
    value.erase(std::next(value.begin(), random() % value.size()));
  } else if (roll == 1 && value.is_number()) {
    // Small numbers are likely to equal an id or index elsewhere in the document.
    value = random() % 64;
  } else {
    // Copies the source before assigning, since it may lie inside the value being replaced. Rolls
    // 0 and 1 also end here, with an awkward value, when the chosen value does not suit them.
    value =
        Json(roll == 2 ? *values[random() % values.size()] : kAwkward[random() % kAwkward.size()]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("FUZZ_TARGET");
  target = fuzz::FindTarget(name ? name : "");
  if (!target) {
    fmt::print(stderr, "FUZZ_TARGET must name a target of fuzz/targets.cpp\n");
    std::exit(2);
  }
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  int number = 0;
  for (const std::string& example : target->examples()) {
    engine::WriteFileAtomically(
        std::filesystem::absolute(fmt::format("corpus/example-{}", ++number)), example);
  }
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size,
                                          unsigned seed) {
  constexpr int kDeepest = 50;
  std::mt19937 random(seed);
  // Values nested 50 deep or more are dropped, which bounds the recursion of CollectValues.
  // Without exceptions, a text that does not parse gives a discarded value, which is not
  // structured and so goes to the byte mutations.
  Json document = Json::parse(
      data, data + size, [](int depth, auto, const auto&) { return depth < kDeepest; }, false);
  if (!document.is_structured() || random() % 4 == 0) return LLVMFuzzerMutate(data, size, max_size);
  ChangeAValue(document, random);
  const std::string text = document.dump();
  // The buffer holds max_size bytes, and a copied value can make the text outgrow it.
  if (text.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->take({reinterpret_cast<const char*>(data), size});
  return 0;
}
