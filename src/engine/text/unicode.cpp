#include "engine/text/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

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

// A look at the bytes for anything that may read right to left, so that most text skips the
// bidirectional algorithm: every character from U+0580 to U+0FFF (Hebrew, Arabic, Syriac,
// Thaana, N'Ko, Samaritan, Mandaic and their left-to-right neighbours), from U+200F to U+2069
// (the right-to-left mark, embeddings, overrides and isolates, and the punctuation between them),
// from U+FB00 to U+FEFF (the presentation forms) and from U+10800 to U+10FFF and U+1E800 to
// U+1EFFF (the right-to-left scripts beyond U+FFFF, such as Phoenician and Adlam). A false yes
// costs only time.
bool MayHoldRightToLeft(std::string_view text) {
  const auto byte = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const unsigned char lead = byte(i), next = byte(i + 1);
    if (lead >= 0xd6 && lead <= 0xdf) return true;
    if (lead == 0xe0 && next >= 0xa0) return true;
    if (lead == 0xe2 && text.substr(i, 3) >= "\u200f" && text.substr(i, 3) <= "\u2069") return true;
    if (lead == 0xef && next >= 0xac && next <= 0xbb) return true;
    if (lead == 0xf0 && i + 2 < text.size() && (next == 0x90 || next == 0x9e) &&
        byte(i + 2) >= 0xa0)
      return true;
  }
  return false;
}

struct BidiDeleter {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// The runs of one paragraph, which starts at byte `offset` of the whole text.
void AddDirectionRuns(std::string_view text, size_t offset, std::vector<DirectionRun>& runs) {
  if (text.empty()) return;
  if (!MayHoldRightToLeft(text)) return runs.push_back({offset, offset + text.size(), 0, 0});
  // From each UTF-16 unit to the byte at which its character starts; a malformed byte is one
  // replacement character.
  icu::UnicodeString wide;
  std::vector<size_t> bytes;
  for (int32_t byte = 0, length = static_cast<int32_t>(text.size()); byte < length;) {
    const int32_t start = byte;
    UChar32 character = 0;
    U8_NEXT(text.data(), byte, length, character);
    if (character < 0) character = 0xfffd;
    wide.append(character);
    bytes.insert(bytes.end(), U16_LENGTH(character), offset + start);
  }
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, BidiDeleter> bidi(ubidi_open());
  ubidi_setPara(bidi.get(), wide.getBuffer(), wide.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
  const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
  if (U_FAILURE(status) || !levels) return runs.push_back({offset, offset + text.size(), 0, 0});
  const uint8_t base = ubidi_getParaLevel(bidi.get());
  const size_t first = runs.size();
  for (int32_t unit = 0; unit < wide.length(); ++unit) {
    if (runs.size() == first || runs.back().level != levels[unit]) {
      if (runs.size() > first) runs.back().end = bytes[unit];
      runs.push_back({bytes[unit], offset + text.size(), levels[unit], base});
    }
  }
}

}  // namespace

// Each paragraph on its own: ICU, given several at once, resolves brackets in a later one by the
// direction of an earlier one.
std::vector<DirectionRun> DirectionRuns(std::string_view text) {
  std::vector<DirectionRun> runs;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find('\n', begin), text.size() - 1) + 1;
    AddDirectionRuns(text.substr(begin, end - begin), begin, runs);
    begin = end;
  }
  return runs;
}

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
