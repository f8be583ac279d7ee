/*
 * Turns lines of text into a visitor's actions on a running session. Do splits a line into words,
 * hands device commands to SetDevice and answers "see" itself, leaves the others to Act, and gives
 * back one line of JSON. Play does this for a whole stream and turns the exceptions by which
 * commands fail into answers. The handlers take words from a Words in the order written, so the
 * order of reading is part of each command's syntax.
 */
#include "drive/driver.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/text/strings.h"

namespace drive {

using namespace engine;
using Json = nlohmann::json;

const char Driver::kHelp[] =
    R"(Commands (positions from the top left, in points or as in "50% 50%"):
  wait SECONDS
  until "TEXT" [SECONDS]          until TEXT names something on screen
  gone "TEXT" [SECONDS]           until it names nothing
  expect PATH VALUE [SECONDS]     until that part of what `see` answers has the JSON value
  tap "TEXT" | tap X Y
  drag X1 Y1 X2 Y2 SECONDS
  pinch X Y FACTOR SECONDS
  twist X Y DEGREES SECONDS
  type "TEXT" | key NAME
  device location LAT LON FLOOR | device heading DEGREES
  device permission granted|refused|will-grant|will-refuse
  device headphones|ear|wifi|network|apps|background on|off
  device beacon MAJOR MINOR METRES
  shot FILE.png
  see)";

// A command's words; double quotes group them.
class Driver::Words {
 public:
  explicit Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // An empty pair of quotes still counts as a word, and a backslash inside quotes escapes the
    // next character.
    for (std::string word; stream >> std::quoted(word);) words_.push_back(word);
  }

  size_t left() const { return words_.size() - next_; }
  std::string Text() {
    if (left() == 0) throw std::runtime_error("the command needs more words");
    return words_[next_++];
  }
  template <class T = float>
  T Number() {
    constexpr double kLargest = 1e6;
    const std::string word = Text();
    const auto number = ParseNumber<T>(word);
    if (!number || std::abs(static_cast<double>(*number)) > kLargest) {
      throw std::runtime_error(fmt::format("\"{}\" is not a usable number", word));
    }
    return *number;
  }
  // Braces guarantee that x is evaluated before y; each call takes a word, so the order matters.
  Vec2 Point() { return Vec2{Coordinate(0), Coordinate(1)}; }
  Seconds Patience() { return left() > 0 ? Number() : kDefaultPatience; }
  size_t Choice(std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, Text());
    if (found == choices.end())
      throw std::runtime_error(fmt::format("expected {}", fmt::join(choices, " or ")));
    // The position in the list is the result, and SetDevice casts it to an enum.
    return found - choices.begin();
  }
  bool Switch() { return Choice({"on", "off"}) == 0; }

 private:
  float Coordinate(int axis) {
    if (left() == 0 || !words_[next_].ends_with('%')) return Number();
    // The percent sign is cut off so that Number can read the rest. On a screen 800 pixels wide,
    // 50% is 400 pixels, which the last division turns into points.
    words_[next_].pop_back();
    return Number() / 100 * Screen().size()[axis] / host::kPixelsPerPoint;
  }

  std::vector<std::string> words_;
  size_t next_ = 0;
};

std::string Driver::Do(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || line.starts_with('#')) return "";
  Words words(line);
  const std::string command = words.Text();
  if (command == "device") {
    SetDevice(words);
  } else {
    // The first frame waits for the first command that is not for the device, so device commands
    // before it can set what the app finds in that frame.
    if (!std::exchange(started_, true)) Frame();
    if (command == "see") return DescribeScreen(session_);
    Act(command, words);
  }
  // Checked after the command has run, since only then is it known how many words it takes. The
  // command's effect stays.
  if (words.left() > 0)
    throw std::runtime_error(fmt::format("\"{}\" is a word too many", words.Text()));
  return R"({"ok":true})";
}

void Driver::Act(const std::string& command, Words& words) {
  if (command == "wait") return Wait(words.Number());
  // Two words are a position and one is a text, so a caption with a space needs quotes.
  if (command == "tap") return words.left() == 2 ? Tap(words.Point()) : Tap(words.Text());
  if (command == "type") return Type(words.Text());
  if (command == "key") return Key(words.Text());
  if (command == "expect") return Expect(words);
  if (command == "until" || command == "gone") {
    const std::string text = words.Text();
    return command == "until" ? Until(text, words.Patience()) : UntilGone(text, words.Patience());
  }
  if (command == "drag") {
    const Vec2 from = words.Point(), to = words.Point();
    return Drag(from, to, words.Number());
  }
  if (command == "pinch" || command == "twist") {
    const Vec2 center = words.Point();
    const float amount = words.Number(), duration = words.Number();
    if (command == "twist") return Twist(center, amount, duration);
    if (amount <= 0) throw std::runtime_error("a pinch's factor is above 0");
    return Pinch(center, amount, duration);
  }
  if (command != "shot") throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
  const std::string file = words.Text();
  if (!session_.SaveScreenshot(file))
    throw std::runtime_error(fmt::format("{} cannot be written", file));
}

void Driver::SetDevice(Words& words) {
  host::SimulatedDevice& device = session_.device();
  const std::string part = words.Text();
  if (part == "location") {
    device.location = {words.Number<double>(), words.Number<double>(), words.Number<int>()};
  } else if (part == "heading") {
    device.heading = words.Number();
  } else if (part == "permission") {
    // The words stand in the order of host::Permission's values and must keep it.
    device.permission = static_cast<host::Permission>(
        words.Choice({"granted", "refused", "will-grant", "will-refuse"}));
  } else if (part == "background") {
    session_.SetBackground(words.Switch());
  } else if (part == "beacon") {
    const int major = words.Number<int>(), minor = words.Number<int>();
    device.ReportBeacon(major, minor, words.Number());
  } else {
    const std::map<std::string, bool*> switches = {{"headphones", &device.headphones},
                                                   {"ear", &device.ear},
                                                   {"wifi", &device.wifi},
                                                   {"network", &device.network},
                                                   {"apps", &device.apps}};
    if (!switches.contains(part))
      throw std::runtime_error(fmt::format("the device has no \"{}\"", part));
    *switches.at(part) = words.Switch();
  }
}

void Driver::Expect(Words& words) {
  const std::string path = words.Text(), value = words.Text();
  const Json::json_pointer pointer("/" + path);
  // Text that is not JSON is taken as a string, so Maps needs no quotes of its own, while 3 is a
  // number. To expect the string "3", its quotes have to survive Words, as in "\"3\"".
  const Json wanted = Json::accept(value) ? Json::parse(value) : Json(value);
  Json found;
  const auto holds = [&] {
    const Json seen = Json::parse(DescribeScreen(session_));
    // A part that is missing reads as null, so expecting null also waits for its absence. found
    // keeps the last value for the error.
    return (found = seen.contains(pointer) ? seen[pointer] : Json()) == wanted;
  };
  if (WaitFor(holds, words.Patience())) return;
  throw std::runtime_error(fmt::format("{} is {}, not {}", path, found.dump(), value));
}

bool Driver::Play(std::istream& commands, std::ostream& answers, bool stop_at_failure) {
  bool all_well = true;
  for (std::string line; (all_well || !stop_at_failure) && std::getline(commands, line);) {
    std::string answer;
    try {
      answer = Do(line);
    } catch (const std::exception& error) {
      all_well = false;
      // Replacing invalid UTF-8 matters here: dump would otherwise throw out of the handler and
      // end Play.
      answer = fmt::format(R"({{"ok":false,"error":{}}})",
                           Json(error.what()).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    // endl also flushes, so a program that waits for each answer gets it before the next command
    // is read.
    if (!answer.empty()) answers << answer << std::endl;
  }
  return all_well;
}

}  // namespace drive
