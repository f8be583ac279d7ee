#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sample {

// Mono sound.
struct Recording {
  int sample_rate;
  std::vector<short> samples;
};

// Reads a text aloud. The synthesiser is one for the whole process, so call this from one thread.
Recording Speak(const std::string& text);
void WriteMp3(const std::filesystem::path& file, const Recording& recording);

}  // namespace sample
