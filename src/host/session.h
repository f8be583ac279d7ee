#pragma once

#include "engine/render/renderer.h"
#include "host/options.h"
#include "host/simulated_device.h"
#include "site/sample_site.h"

namespace host {

// One run of the app on a simulated device. Nothing of the app acts before the first Step, so the
// device can be set up in between. Throws guide::VenueError.
class Session {
 public:
  explicit Session(const Options& options);

  // Lets that much time pass: one frame, unless the app is in the background.
  void Step(engine::Seconds elapsed);
  // The device's clock jumps ahead without the app seeing a longer frame.
  void SkipClock(engine::Seconds elapsed);
  void SetBackground(bool background);
  bool background() const { return background_; }

  // Draws with that context from now on. Without one, a context is made off screen when needed.
  void UseContext(std::unique_ptr<engine::GlContext> context);
  engine::Renderer& renderer();
  bool SaveScreenshot(const engine::Path& file);

  SimulatedDevice& device() { return device_; }
  engine::Scene& scene() { return *scene_; }
  const guide::Venue& venue() const { return venue_; }
  // None when the venue names servers of its own.
  const sample::SampleSite* site() const { return site_ ? &*site_ : nullptr; }

 private:
  void ServeSampleWhereUnset();

  std::optional<engine::TemporaryFolder> temporary_data_;
  guide::Venue venue_;
  std::optional<sample::SampleSite> site_;
  SimulatedDevice device_;
  engine::WallTime clock_;
  bool background_ = false;
  bool started_ = false;
  std::unique_ptr<engine::GlContext> context_;
  std::optional<engine::Renderer> renderer_;
  std::optional<engine::Scene> scene_;
};

}  // namespace host
