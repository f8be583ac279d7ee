#pragma once

#include <filesystem>

#include "content/media.h"

namespace sample {

// The guide document for the texts in `data`. What it names is ordered from `media`.
Json WriteGuide(const std::filesystem::path& data, Media& media);

}  // namespace sample
