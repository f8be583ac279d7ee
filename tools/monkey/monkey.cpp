/*
 * Picks weighted random actions, writes each as a line of text and has the driver carry it out,
 * then tests whether the map can still be reached and moved. Act chooses the action, and Do
 * records it, runs it and throws on the first scene error. The choices draw on one seeded
 * generator, so adding, dropping or reordering a draw changes what an old seed does from there on.
 * CheckTheMapStillWorks comes after the actions, because it calms the device and leaves the
 * screens they opened.
 */
#include "monkey/monkey.h"

#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "map/camera/map_camera.h"
#include "map/floors/floor_manager.h"
#include "map/labels/user_annotation.h"
#include "map/visibility_managers.h"
#include "model/mobile_map_interface.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "wayfinding/wayfinding_logic.h"

namespace monkey {
namespace {

using namespace guide;

constexpr int kMostStepsBack = 40;
constexpr float kDegreesAcrossTheHouse = 0.0003f;

void Expect(bool holds, const std::string& problem) {
  if (!holds) throw std::runtime_error(problem);
}

bool ButtonShowsFollowing() {
  const Node& button = UIMapOverlayScreen::Instance->FollowMeUIButton->node();
  return button.Find("Active")->Require<Image>().enabled();
}

// The floor status while the floors are spread, if it says where the visitor is.
std::optional<std::string> FloorSaidToHoldTheVisitor() {
  constexpr std::string_view kHere = ": YOU ARE HERE";
  for (const Sighting& text : TextsOnScreen()) {
    // "FIRST FLOOR: YOU ARE HERE" gives "FIRST FLOOR". FloorName returns upper case to match this.
    if (text.name.ends_with(kHere)) return text.name.substr(0, text.name.size() - kHere.size());
  }
  return std::nullopt;
}

std::string FloorName(int floor) {
  const auto& floors = MobileMapInterface::CMS->floors;
  const auto record = std::ranges::find(floors, floor, &QvxFloor::afc);
  // A floor without a record goes by its number, so 7 becomes "7" if the list has no such floor.
  return record == floors.end() ? std::to_string(floor) : ToUpper(record->Name());
}

// What the map's controls say agrees with what the map does.
void CheckWhatTheMapSays() {
  Expect(ButtonShowsFollowing() == Tarvelon_Camera::Instance->isFollowMeModeActive,
         Tarvelon_Camera::Instance->isFollowMeModeActive
             ? "the follow-me button says that the camera does not follow, but it does"
             : "the follow-me button says that the camera follows, but it does not");
  if (const auto said = FloorSaidToHoldTheVisitor()) {
    const std::string marker = FloorName(UserAnnotation::Instance->Floor);
    Expect(*said == marker, fmt::format("the floor status puts the visitor on the {}, the map on "
                                        "the {}",
                                        *said, marker));
  }
  Expect(
      !drive::FindOnScreen("ExitButtonAction") || WayfindingLogic::Instance->IsInNavigationMode(),
      "a route's banner shows with no route");
}

bool LeadsBack(const Sighting& control) {
  // The first letter is left off some words so that either case matches: "lose" finds both "Close"
  // and "close".
  for (const char* word :
       {"lose", "xit", "LeftCaret", "NoThanks", "NotAt", "Refuse", "Backdrop", "Modal", "System"}) {
    if (control.name.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

Monkey::Monkey(host::Session& session, uint32_t seed)
    : session_(session), driver_(session), random_(seed), entrance_(session.device().location) {
  // Requests would otherwise hold frames to real time; at 1 ms a frame the random actions run on
  // quickly. CheckTheMapStillWorks puts the usual pace back.
  driver_.request_pace = 0.001f;
  // Repeats are weights: of six entries, four lead to a grant and two to a refusal.
  constexpr const char* kPermissions[] = {"will-grant", "will-grant",  "granted",
                                          "granted",    "will-refuse", "refused"};
  Do("device permission {}", kPermissions[Below(std::size(kPermissions))]);
  Do("device headphones {}", OneIn(2) ? "on" : "off");
}

template <class... Args>
void Monkey::Do(fmt::format_string<Args...> command, Args&&... args) {
  const std::string line = fmt::vformat(command, fmt::make_format_args(args...));
  // Recorded before it runs, so that the command that throws is the last line of the record.
  record_ += line + '\n';
  driver_.Do(line);
  if (!session_.scene().errors().empty())
    throw std::runtime_error(session_.scene().errors().front());
}

float Monkey::Between(float low, float high) {
  return std::uniform_real_distribution(low, high)(random_);
}

std::string Monkey::AnyPoint() {
  const Vec2 size = Screen().size() / host::kPixelsPerPoint;
  const Vec2 point{Between(0, size.x), Between(0, size.y)};
  return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

void Monkey::Act() {
  const size_t roll = Below(100);
  // The roll is out of 100: 55 tap, 25 gesture, 14 change the device and 6 type, which does
  // nothing unless a field has the keyboard. In the background, half of the actions bring the app
  // back instead.
  if (session_.background() && OneIn(2)) return Do("device background off");
  if (roll < 55) TapSomething();
  if (roll >= 55 && roll < 80) Gesture();
  if (roll >= 80 && roll < 94) ChangeTheWorld();
  if (roll >= 94 && Input::Get().editing_text)
    Do("type \"{}\"", OneIn(2) ? "a@museum.org" : "<b>Zoë & 100%");
  // Mostly the next action comes in the middle of whatever this one started.
  if (OneIn(2)) Do("wait {:.2f}", OneIn(6) ? Between(1, 4) : Between(0, 0.7f));
}

void Monkey::TapOn(const Sighting& seen) {
  const Vec2 point = drive::ToPoints(seen.position);
  // The name goes into the record only and is not run. It is cut at its first line break, as the
  // rest would otherwise stand in the record as a command.
  record_ += "# " + seen.name.substr(0, seen.name.find('\n')) + '\n';
  Do("tap {:.1f} {:.1f}", point.x, point.y);
}

void Monkey::TapSomething() {
  std::vector<Sighting> targets = ControlsOnScreen();
  // The seven tabs are always there, and would leave little time for anything else.
  if (!OneIn(6)) {
    std::erase_if(targets, [](const Sighting& control) {
      return control.name.ends_with("TabClicked") && control.name != "MapTabClicked";
    });
  }
  for (const Sighting& label : drive::LabelsOnScreen()) targets.push_back(label);
  // Even with targets at hand, one tap in five lands anywhere on the screen.
  if (targets.empty() || OneIn(5)) return Do("tap {}", AnyPoint());
  TapOn(targets[Below(targets.size())]);
}

void Monkey::Gesture() {
  const std::string at = AnyPoint();
  const Seconds duration = Between(0.03f, 0.5f);
  if (OneIn(2)) return Do("drag {} {} {:.2f}", at, AnyPoint(), duration);
  if (OneIn(3)) return Do("twist {} {:.0f} {:.2f}", at, Between(-200, 200), duration);
  // Drawing the exponent evenly gives shrinking and spreading a like share: factors run from about
  // 0.14 to about 4.95.
  Do("pinch {} {:.2f} {:.2f}", at, std::exp(Between(-2, 1.6f)), duration);
}

void Monkey::ChangeTheWorld() {
  constexpr int kFloors[] = {0, 0, 0, 1, 1, 2, 2, kNoFloor, 7};
  const size_t roll = Below(20);
  if (roll < 8) {
    const float reach = OneIn(12) ? 1 : kDegreesAcrossTheHouse;
    // Latitude goes half the reach either way, longitude up to twice the reach and only upwards
    // from the entrance. Usually that is 0.00015 degrees and 0.0006; one time in twelve it is half
    // a degree and two degrees, far from the house.
    const Vec2 away{Between(-reach, reach) / 2, Between(0, 2 * reach)};
    const int floor =
        OneIn(3) ? kFloors[Below(std::size(kFloors))] : session_.device().location.floor;
    return Do("device location {:.6f} {:.6f} {}", entrance_.latitude + away.x,
              entrance_.longitude + away.y, floor);
  }
  if (roll < 11) return Do("device heading {:.0f}", Between(0, 360));
  if (roll < 13) return Do("device network {}", OneIn(3) ? "off" : "on");
  if (roll == 13) return Do("device permission {}", OneIn(4) ? "refused" : "granted");
  if (roll < 18) {
    const char* part = std::array{"headphones", "ear", "wifi"}[Below(3)];
    return Do("device {} {}", part, OneIn(2) ? "on" : "off");
  }
  Do("device background on");
  // The app stays in the background after this wait, until a later Act or the final check brings
  // it back.
  Do("wait {:.1f}", OneIn(4) ? 25 : Between(0, 3));
}

// False when the map was in view already.
bool Monkey::TakeAStepBack() {
  Do("wait 3");
  // Both taps below use this one list, so the second goes to where its control stood before the
  // first. The search for a way back runs from the end of the list and takes the last match.
  const std::vector<Sighting> controls = ControlsOnScreen();
  const auto way_back = std::find_if(controls.rbegin(), controls.rend(), LeadsBack);
  const auto map_tab = std::ranges::find(controls, "MapTabClicked", &Sighting::name);
  if (map_tab != controls.end()) TapOn(*map_tab);
  if (way_back != controls.rend()) TapOn(*way_back);
  return map_tab == controls.end() || !MapRootVisibilityManager::mapIsVis;
}

void Monkey::CheckTheMapStillWorks() {
  driver_.request_pace = drive::kFrame;
  for (const char* calm : {"background off", "network on", "wifi on"}) Do("device {}", calm);
  // Searches and their time limits end, perhaps with a dialog.
  Do("wait 20");
  // The map must stay in view for three steps in a row, since any other step sets the count back
  // to 0. At 3 s or more a step, that takes at least 9 s of app time, and after 40 steps without
  // it the check throws.
  for (int steps = 0, quiet = 0; quiet < 3; ++steps) {
    Expect(steps < kMostStepsBack, "the map cannot be reached");
    quiet = TakeAStepBack() ? 0 : quiet + 1;
  }

  const Tarvelon_Camera& camera = *Tarvelon_Camera::Instance;
  const Vec2 middle = Screen().size() / host::kPixelsPerPoint / 2.0f;
  CheckWhatTheMapSays();
  for (int steps = 0; !FloorManager::Instance->IsCurrentlyOutdoors(); ++steps) {
    Expect(steps < 3, "the way outdoors is barred");
    Do("tap BackButton");
    Do("wait 4");
    CheckWhatTheMapSays();
  }
  // For a forward vector of length 1, a y below -0.5 means looking down by more than 30 degrees.
  Expect(IsFinite(camera.node().position()) && camera.node().forward().y < -0.5f,
         "the camera is lost");
  const Vec3 before = camera.node().position();
  // One drag to the right, then one to the left, so a map that cannot move one way may still pass
  // by the other. Both are measured from the position before the first, and a move of more than 1
  // unit is enough.
  for (const float sideways : {60, -60}) {
    Do("drag {0} {1} {2} {1} 0.3", middle.x, middle.y, middle.x + sideways);
    if (glm::distance(before, camera.node().position()) > 1) return;
  }
  Expect(false, "the map takes no touches");
}

}  // namespace monkey
