#include "engine/text/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

icu::UnicodeString Decoded(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string Encoded(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

template <auto create>
std::vector<size_t> Boundaries(std::string_view text) {
  if (text.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  thread_local const std::unique_ptr<icu::BreakIterator> finder(
      create(icu::Locale::getRoot(), status));
  const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), text.size(), &status));
  if (!finder || U_FAILURE(status)) throw std::runtime_error("ICU has no text boundary rules");
  finder->setText(source.getAlias(), status);
  std::vector<size_t> ends;
  for (int end = finder->next(); end != icu::BreakIterator::DONE; end = finder->next()) {
    ends.push_back(end);
  }
  return ends;
}

}  // namespace

std::string ToUpper(std::string_view text) {
  return Encoded(Decoded(text).toUpper(icu::Locale::getRoot()));
}

std::string WellFormed(std::string_view text) { return Encoded(Decoded(text)); }

size_t CharacterCount(std::string_view text) { return CharacterEnds(text).size(); }

std::string FirstCharacters(std::string_view text, size_t count) {
  if (count == 0) return {};
  const auto ends = CharacterEnds(text);
  return std::string(count < ends.size() ? text.substr(0, ends[count - 1]) : text);
}

std::vector<size_t> CharacterEnds(std::string_view text) {
  return Boundaries<icu::BreakIterator::createCharacterInstance>(text);
}

std::vector<size_t> LineBreaks(std::string_view text) {
  return Boundaries<icu::BreakIterator::createLineInstance>(text);
}

}  // namespace engine
