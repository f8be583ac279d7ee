/*
 * Lists each source as it awakes and adds the sound of those that still exist and are active to
 * the output.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

auto& sources = SceneStatic<std::vector<Handle<AudioSource>>>();

}  // namespace

void AudioSource::Awake() { sources.emplace_back(this); }

void AudioSource::MixAll(std::span<Vec2> output) {
  for (AudioSource* source : sources) {
    if (source && source->active()) source->MixInto(output);
  }
}

}  // namespace engine
