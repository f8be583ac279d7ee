#pragma once

#include "engine/audio/audio_clip.h"

namespace guide {

// The soft two-note chime that ends a spoken track.
engine::AudioClipPtr MakeChime();

}  // namespace guide
