/*
 * Synthesises a two-note chime as mono samples: MakeChime adds two Bar tones, the second starting
 * 0.18 seconds late, and fades out the end.
 */
#include "app/chime.h"

#include <numbers>

#include "engine/audio/playback.h"

namespace guide {
namespace {

using engine::kOutputRate;
using engine::Seconds;

constexpr Seconds kLength = 1.4f;
constexpr Seconds kAttack = 0.008f;
constexpr Seconds kDecay = 0.3f;
constexpr Seconds kSecondNoteAt = 0.18f;
constexpr float kFirstNoteHertz = 783.99f;
constexpr float kSecondNoteHertz = 1046.5f;
constexpr float kOvertoneShare = 0.2f;
constexpr float kLoudness = 0.22f;

// A struck bar, `age` after the strike: its overtone dies away twice as fast as its note.
float Bar(float hertz, Seconds age) {
  // Silent before the strike, so MakeChime can pass a negative age for the second note.
  if (age < 0) return 0;
  const float phase = 2 * std::numbers::pi_v<float> * hertz * age;
  const float ring = std::exp(-age / kDecay);
  // The short rise from zero avoids a click at the strike.
  return engine::Clamp01(age / kAttack) * ring *
         (std::sin(phase) + kOvertoneShare * ring * std::sin(2 * phase));
}

}  // namespace

engine::AudioClipPtr MakeChime() {
  std::vector<float> samples(static_cast<size_t>(kLength * kOutputRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const Seconds time = static_cast<float>(i) / kOutputRate;
    const float fade_out = engine::Clamp01((kLength - time) / kDecay);
    // Each Bar stays within 1.2, so the sum stays within 0.22 * 2.4 = 0.528 and cannot clip.
    samples[i] = kLoudness * fade_out *
                 (Bar(kFirstNoteHertz, time) + Bar(kSecondNoteHertz, time - kSecondNoteAt));
  }
  return engine::AudioClip::FromMono(std::move(samples), kOutputRate);
}

}  // namespace guide
