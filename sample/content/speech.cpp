/*
 * Turns text into speech with espeak-ng and writes it as MP3. Speak starts the synthesiser on its
 * first call and passes its recording as user data, which Collect fills block by block.
 */
#include "content/speech.h"

#include <espeak-ng/speak_lib.h>

#include <sndfile.hh>
#include <stdexcept>

namespace sample {
namespace {

constexpr int kWordsPerMinute = 158;
constexpr int kVolume = 80;  // percent; any louder and the encoder clips

int Collect(short* samples, int count, espeak_EVENT* events) {
  auto& recording = *static_cast<Recording*>(events->user_data);
  // A null block marks the end of the speech and holds no sound.
  if (samples) recording.samples.insert(recording.samples.end(), samples, samples + count);
  return 0;
}

// Gives the sample rate.
int StartSynthesiser() {
  // In synchronous mode the sound goes to the callback, not to a loudspeaker, and espeak_Synth
  // returns only when it is done. That lets Speak hand over the address of a local recording.
  const int rate =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0 || espeak_SetVoiceByName("en") != EE_OK) {
    throw std::runtime_error("espeak-ng has no English voice");
  }
  espeak_SetSynthCallback(Collect);
  espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
  espeak_SetParameter(espeakVOLUME, kVolume, 0);
  return rate;
}

}  // namespace

Recording Speak(const std::string& text) {
  // Runs once per process; if it throws, the next call tries again.
  static const int kSampleRate = StartSynthesiser();
  Recording recording{kSampleRate};
  // The size counts the closing zero byte.
  if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                   espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &recording) != EE_OK) {
    throw std::runtime_error("cannot speak: " + text);
  }
  return recording;
}

void WriteMp3(const std::filesystem::path& file, const Recording& recording) {
  std::filesystem::create_directories(file.parent_path());
  SndfileHandle mp3(file.string(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1,
                    recording.sample_rate);
  double compression = 0.8;
  // Has to be set before the first samples are written.
  mp3.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  const sf_count_t count = recording.samples.size();
  if (mp3.write(recording.samples.data(), count) != count) {
    throw std::runtime_error(file.string() + ": " + mp3.strError());
  }
}

}  // namespace sample
