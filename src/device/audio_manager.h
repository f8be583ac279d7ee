#pragma once

#include "core/guide.h"
#include "engine/audio/audio_source.h"

namespace guide {

// Plays the app's own short sounds, at the ear unless there are headphones.
class AudioManager : public Component {
 public:
  static inline Handle<AudioManager> Instance;

  AudioSource& PlayClip(AudioClipPtr C, float Vol);
  void SetCorrectOutput();
  void PauseSource(AudioSource& /*S*/) { Source->Pause(); }
  void UnPauseSource(AudioSource& /*S*/) { Source->UnPause(); }

  // The one on this object, added if it has none.
  Handle<AudioSource> Source;

 protected:
  void Awake() override;
};

}  // namespace guide
