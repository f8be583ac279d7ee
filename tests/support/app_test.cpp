/*
 * Starts the app in a simulated session and leads a scripted visitor through it to the map, and at
 * the end fails any launched test whose scene has collected errors.
 */
#include "support/app_test.h"

#include "content/content_controller.h"
#include "device/system_permissions_manager.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"
#include "map/map_controls.h"

namespace support {

AppTest::AppTest() { options.now = engine::ParseDateTime("2026-12-26T15:00:00Z"); }

void AppTest::TearDown() {
  if (!session) return;
  EXPECT_THAT(session->scene().errors(), testing::IsEmpty());
}

void AppTest::Launch() {
  // The driver is built on the session, so it must go before the session does.
  visitor.reset();
  session.reset();
  visitor.emplace(session.emplace(options));
}

void AppTest::ReachTheMap() {
  using guide::ContentController;
  if (!session) Launch();
  // A visitor who has allowed location before is not asked.
  if (!guide::SystemPermissionsManager::Instance->SafeToStartDL &&
      device().permission != host::Permission::kGranted) {
    Play("until NotAtLocationButton\ntap NotAtLocationButton");
  }
  Play("until Maps 30");
  ASSERT_TRUE(visitor->WaitFor([] { return !ContentController::downloading_content; }, 60));
  Play("wait 1");
}

void AppTest::Play(std::string_view script) {
  for (const std::string& line : engine::Split(script, '\n')) visitor->Do(line);
}

void AppTest::ShowFloor(int floor) {
  // The flag is shared because the callback may still run after a timed-out wait has made this
  // function return.
  const auto shown = std::make_shared<bool>();
  guide::IMapControls::Instance->transitionToFloor(floor, [shown] { *shown = true; });
  ASSERT_TRUE(visitor->WaitFor([shown] { return *shown; }));
  Play("wait 1");
}

}  // namespace support
