/*
 * Puts together one run of the app, from venue, device and scene, and moves it on by frames. Step
 * advances the clock and the device even in the background, but the scene only in the foreground.
 * The renderer and, if none was given, its context are made on first use.
 */
#include "host/session.h"

#include "app/scenes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/strings.h"
#include "host/system_pop_ups.h"
#include "permissions/introduction_position.h"

namespace host {

using namespace engine;

Session::Session(const Options& options)
    : venue_(guide::Venue::Load(options.venue, options.overrides)),
      clock_(options.now.value_or(std::chrono::system_clock::now())) {
  device_.data_folder = options.data.empty() ? temporary_data_.emplace().path()
                                             : std::filesystem::absolute(options.data);
  CreateFolders(device_.data_folder);
  // Needs the folder made above, where it keeps the port, and must come before BuildScene, which
  // is given the settings it fills.
  ServeSampleWhereUnset();

  scene_.emplace(Scene::Setup{.name = venue_.scene_name,
                              .screen = ScreenOf(options.device),
                              .wall_clock = [this] { return clock_; },
                              .seed = options.seed});
  device_.Attach();
  Scene::System<Environment>().save_screenshot = [this](const Path& file) { SaveScreenshot(file); };
  guide::BuildScene(options.scene, venue_);
  AddSystemPopUps(device_, venue_.settings.GUIDE_NAME);
  if (const auto* start = FindComponent<guide::IntroductionPosition>()) {
    device_.location = {start->LAT, start->LONG, start->FloorNumber()};
  }
}

void Session::ServeSampleWhereUnset() {
  guide::VenueSettings& settings = venue_.settings;
  // One empty address is enough to start the site, but an address that the venue does set is kept.
  if (!settings.content_api.empty() && !settings.feeds_base.empty()) return;
  // The port is part of the package's address: on another one, the app would download it again.
  const Path port_file = device_.data_folder / "sample_site_port";
  // A missing or unreadable port file gives 0; the port the site then reports is saved for the
  // next run.
  site_.emplace(SampleFolder(),
                ParseNumber<uint16_t>(ReadFile(port_file).value_or("")).value_or(0));
  WriteFileAtomically(port_file, std::to_string(site_->port()));
  if (settings.content_api.empty()) settings.content_api = site_->content_api();
  if (settings.feeds_base.empty()) settings.feeds_base = site_->base_url();
}

void Session::Step(Seconds elapsed) {
  SkipClock(elapsed);
  device_.Advance(elapsed);
  if (background_) return;
  started_ = true;
  scene_->Step(elapsed);
}

void Session::SkipClock(Seconds elapsed) {
  // Rounds up to whole microseconds: a sixtieth of a second adds 16667.
  clock_ += std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(elapsed));
}

void Session::SetBackground(bool background) {
  // The exchange stores the flag even when this returns early, so a session sent to the background
  // before its first Step holds the scene back without pausing it.
  if (std::exchange(background_, background) == background || !started_) return;
  Input::Get().CancelTouches();
  scene_->SetPaused(background);
}

void Session::UseContext(std::unique_ptr<GlContext> context) {
  // The renderer was built on the old context, so it has to go first.
  renderer_.reset();
  context_ = std::move(context);
}

Renderer& Session::renderer() {
  if (!context_) context_ = std::make_unique<GlContext>();
  return renderer_ ? *renderer_ : renderer_.emplace(*context_);
}

bool Session::SaveScreenshot(const Path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return SavePng(renderer().Capture(), file);
}

}  // namespace host
