/*
 * Turns mono samples or the bytes of a sound file into clips that give one stereo frame for any
 * index. FromFileBytes opens the bytes through libsndfile's virtual I/O and wraps them in a clip
 * that holds one decoded block, while FromMono keeps its samples whole. Reading in order decodes
 * block after block; a jump elsewhere costs a seek. Playbacks that share a file clip also share
 * its block and its decoder position.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

namespace engine {
namespace {

constexpr sf_count_t kBlockFrames = 4096;

// Samples held whole.
class MonoClip : public AudioClip {
 public:
  MonoClip(std::vector<float> samples, int rate)
      : AudioClip(rate, std::ssize(samples)), samples_(std::move(samples)) {}

  Vec2 FrameAt(int64_t index) override {
    return Vec2(index < std::ssize(samples_) ? samples_[index] : 0);
  }

 private:
  std::vector<float> samples_;
};

// A sound file in memory, open for decoding.
struct OpenFile {
  // libsndfile keeps this pointer for its callbacks, so the object must stay at one address; that
  // is why it lives behind a unique_ptr.
  explicit OpenFile(std::string file_bytes) : bytes(std::move(file_bytes)) {
    static SF_VIRTUAL_IO io{
        .get_filelen = [](void* self) -> sf_count_t { return Of(self).bytes.size(); },
        .seek = [](sf_count_t offset, int from, void* self) { return Of(self).Seek(offset, from); },
        .read = [](void* to, sf_count_t count, void* self) { return Of(self).Read(to, count); },
        .tell = [](void* self) { return Of(self).at; }};
    decoder.reset(sf_open_virtual(&io, SFM_READ, &info, this));
  }

  static OpenFile& Of(void* self) { return *static_cast<OpenFile*>(self); }
  // Clamps so that the position stays between 0 and size: from 10, an offset of -20 ends at 0.
  // Read depends on it, as std::string::copy throws when it starts past the end.
  sf_count_t Seek(sf_count_t offset, int from) {
    const sf_count_t size = bytes.size();
    const sf_count_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? at : size;
    return at = origin + std::clamp(offset, -origin, size - origin);
  }
  sf_count_t Read(void* to, sf_count_t count) {
    const sf_count_t copied = bytes.copy(static_cast<char*>(to), count, at);
    at += copied;
    return copied;
  }

  std::string bytes;
  sf_count_t at = 0;
  SF_INFO info{};
  // Declared last so that it closes first, while the bytes that it reads still exist.
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> decoder{nullptr, sf_close};
};

// Decodes a block at a time.
class FileClip : public AudioClip {
 public:
  explicit FileClip(std::unique_ptr<OpenFile> file)
      : AudioClip(file->info.samplerate, file->info.frames), file_(std::move(file)) {}

  Vec2 FrameAt(int64_t index) override {
    if (index >= file_->info.frames) return Vec2(0);
    if (index < first_ || index >= first_ + std::ssize(block_)) DecodeFrom(index);
    return block_[index - first_];
  }

 private:
  void DecodeFrom(int64_t index) {
    // When the index directly follows the block, the decoder already stands there and needs no
    // seek. After frames 0 to 4095, index 4096 keeps frame 4095 and sets first_ to 4095.
    const bool continues = !block_.empty() && index == first_ + std::ssize(block_);
    // Resampling looks one frame back, which must not cost a seek.
    block_.erase(block_.begin(), block_.end() - continues);
    first_ = index - continues;

    const int channels = file_->info.channels;
    // Starts as zeros, so a short read or a failed seek leaves silence.
    std::vector<float> samples(kBlockFrames * channels);
    if (continues || sf_seek(file_->decoder.get(), index, SEEK_SET) >= 0) {
      sf_readf_float(file_->decoder.get(), samples.data(), kBlockFrames);
    }
    for (size_t at = 0; at < samples.size(); at += channels) {
      // A mono file gives its one sample to both sides; channels after the second are dropped.
      block_.emplace_back(samples[at], samples[at + (channels > 1)]);
    }
  }

  std::unique_ptr<OpenFile> file_;
  std::vector<Vec2> block_;
  int64_t first_ = 0;
};

}  // namespace

AudioClipPtr AudioClip::FromMono(std::vector<float> samples, int rate) {
  return std::make_shared<MonoClip>(std::move(samples), rate);
}

AudioClipPtr AudioClip::FromFileBytes(std::string bytes) {
  auto file = std::make_unique<OpenFile>(std::move(bytes));
  const sf_count_t frames = file->info.frames;
  if (!file->decoder || frames <= 0 || frames == SF_COUNT_MAX) return nullptr;
  return std::make_shared<FileClip>(std::move(file));
}

}  // namespace engine
