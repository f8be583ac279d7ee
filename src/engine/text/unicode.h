#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8, and a character is what a reader takes for one: a letter with its accents.
namespace engine {

std::string ToUpper(std::string_view text);
// Malformed bytes become the replacement character.
std::string WellFormed(std::string_view text);

size_t CharacterCount(std::string_view text);
// The whole text when it has no more than `count` characters.
std::string FirstCharacters(std::string_view text, size_t count);

// The byte offsets at which characters end, ascending.
std::vector<size_t> CharacterEnds(std::string_view text);
// The byte offsets at which a line may end, ascending.
std::vector<size_t> LineBreaks(std::string_view text);

// A stretch of text that reads one way, as the Unicode bidirectional algorithm levels it: an odd
// level reads right to left. `base` is the level of the paragraph (up to a line break) it lies in.
struct DirectionRun {
  size_t begin = 0;
  size_t end = 0;
  uint8_t level = 0;
  uint8_t base = 0;
};
// Ascending and covering the whole text. A paragraph takes the direction of its first strong
// letter, left to right when it has none.
std::vector<DirectionRun> DirectionRuns(std::string_view text);

}  // namespace engine
