#pragma once

#include "engine/audio/playback.h"
#include "engine/net/web_request.h"
#include "host/plugin_table.h"

namespace host {

// The audio plugin's player: it fetches a whole sound file, then decodes it as it plays.
class SimulatedPlayer : public PluginTable {
 public:
  explicit SimulatedPlayer(std::string url);

  const std::string& url() const { return url_; }
  bool playing() const { return playback_.playing; }
  bool destroyed() const { return destroyed_; }
  int PositionMs() const;
  void MixInto(std::span<engine::Vec2> output);

 private:
  void AnswerQueries();
  void AnswerCommands();
  bool Prepare();
  // None, with a log line, when the bytes are no sound that can be played.
  engine::AudioClipPtr Read(std::string bytes) const;
  int DurationMs() const;
  bool AtEnd() const;
  void Start();
  void Stop();

  std::string url_;
  std::optional<engine::WebRequest> download_;
  engine::Playback playback_;
  bool started_ = false;
  bool paused_ = false;
  bool destroyed_ = false;
};

}  // namespace host
