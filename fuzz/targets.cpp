/*
 * Holds the fuzz targets, each a name, a function that takes one input, and a function that makes
 * examples to start from. The take functions feed the input to a parser and on to the code that
 * uses its result, so that a value which parses but misleads later steps is found too. A crash or
 * a failed Insist ends the run, while a refused input simply returns. FindTarget gives the runner
 * an entry of the table at the end.
 */
#include "targets.h"

#include <zip.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "app/scenes.h"
#include "content/content_version.h"
#include "content/package_unpacker.h"
#include "core/text_cleaner.h"
#include "device/gpx_track.h"
#include "engine/text/paragraph.h"
#include "engine/text/unicode.h"
#include "host/options.h"
#include "model/feed_records.h"
#include "model/guide_index.h"
#include "model/guide_parser.h"
#include "screens/common/links.h"
#include "screens/events/event_texts.h"
#include "screens/feedback/feedback_screen.h"
#include "screens/info/card_text.h"

namespace fuzz {
namespace {

using namespace guide;
using Examples = std::vector<std::string>;
using Json = nlohmann::json;

// Five words of four bytes, as Glb writes them: the magic, the version, the total length, the JSON
// chunk's length and its tag.
constexpr size_t kGlbHeaderSize = 20;

std::string SampleFile(std::string_view name) {
  return ReadFile(host::SampleFolder() / name).value();
}

// Aborts rather than using assert, so the check stays in builds that define NDEBUG and the fuzzer
// records the input.
void Insist(bool holds) {
  if (!holds) std::abort();
}

// Cuts arrays to two elements and strings to 30 characters at every depth, but keeps all keys, so
// the example stays small and still shows each field of the objects that remain.
void Shorten(Json& value) {
  if (value.is_array() && value.size() > 2) value.erase(value.begin() + 2, value.end());
  if (value.is_string()) value = FirstCharacters(value.get<std::string>(), 30);
  if (!value.is_structured()) return;
  for (Json& inner : value) Shorten(inner);
}

Examples GuideExamples() {
  Json guide = Json::parse(SampleFile("content/guide.json"));
  Shorten(guide);
  // The second example pairs a POI whose minor is negative with one that has no minor at all.
  return {
      guide.dump(),
      R"({"zone":{"special_exhibit_id":1,"zones":[{"id":2,"pois":[{"id":1,"minor":-5000},{"id":3}]}]}})"};
}

void TakeGuide(std::string_view data) {
  if (const GuidePtr guide = ParseGuide(data)) GuideIndex().Index(*guide);
}

Examples PackageExamples() {
  const TemporaryFolder folder;
  const Path file = folder.path() / "package.zip";
  // zip_source_buffer does not copy its data, and zip_close is what reads it, so the text must
  // live until then.
  const std::string text(600, 'a');
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  zip_dir_add(archive, "works", 0);
  // The last two names lead out of the folder they are unpacked into, which is what TakePackage
  // checks for.
  for (const char* name : {"guide.json", "works/1/a.jpg", "../out", "works/../../b"}) {
    zip_file_add(archive, name, zip_source_buffer(archive, text.data(), text.size(), 0), 0);
  }
  // The directory took index 0, so this is guide.json. It is stored while the others are
  // compressed, and the example covers both.
  zip_set_file_compression(archive, 1, ZIP_CM_STORE, 0);
  zip_close(archive);
  return {ReadFile(file).value()};
}

void TakePackage(std::string_view data) {
  const TemporaryFolder folder;
  Scene scene({});
  const RoutineHandle run = CreateNode("Host").Add<Component>().StartRoutine(
      UnpackPackage(data, folder.path() / "content", 4 * kMegabyte, [](float) {}));
  while (run.running()) scene.Step(0);
  // The package is unpacked one level down, so an entry such as "../out" that escaped would appear
  // here beside "content".
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    Insist(entry.path().filename() == "content");
  }
}

Examples VersionExamples() {
  return {EncodeVersion({}), EncodeVersion({.endpoint = "https://a.example/p.zip",
                                            .stream_endpoint = std::string(200, 's')})};
}

void TakeVersion(std::string_view data) {
  // Whatever decodes must survive encoding and decoding again unchanged.
  if (const auto version = DecodeVersion(data))
    Insist(DecodeVersion(EncodeVersion(*version)) == version);
}

Examples TrackExamples() { return {SampleFile("gatehouse/Debug/indoor_demo_path.gpx")}; }

void TakeTrack(std::string_view data) {
  // Number parsers may accept "nan" or "inf", so the points that come through are checked to be
  // finite.
  for (const GPSWaypoint& point : ParseGpxTrack(data))
    Insist(std::isfinite(point.Latitude) && std::isfinite(point.Longitude));
}

void Show(std::string_view markup) {
  const Paragraph paragraph(ParseMarkup(markup), {});
  // A width of 0 is narrower than any letter, so wrapping must still come to an end when nothing
  // fits.
  for (const float width : {0.0f, 90.0f}) paragraph.Wrap(width);
  paragraph.Wrap(60, 2);
}

Examples FeedExamples() {
  return {
      R"([{"category":"Talks","title":"Noon","weburl":"https://a.example/?a=1","description":"<p>A <b>b</b>&#8217;</p>",
      "event_location":"geo:1,2","event_start_time":"2026-03-08T06:59:00-05:00","duration":60,"cost":12.5,"ongoing":true}])"};
}

void TakeFeeds(std::string_view data) {
  ParseExhibitionFeed(data);
  // A feed that does not parse becomes an empty one. The loop keeps the temporary feed alive,
  // because it binds directly to a member of it.
  for (const QvxEvent& event : ParseEventFeed(data).value_or(QvxEventFeed{}).items) {
    ParseAndFormatTime(event.event_start_time);
    ParseCost(event.cost);
    Show(ParseDescription(event.description));
    IsOpenableLink(event.weburl);
    const StyledText link = ParseMarkup(LinkMarkup(event.weburl, event.event_location));
    // The address and location come from the feed. Were a "<b>" in them taken as markup, it would
    // show up here as a styled span.
    Insist(std::ranges::none_of(link.spans, [](auto& span) { return span.bold || span.color; }));
  }
}

Examples TextExamples() {
  return {
      "Visit [site]<p class=a>Ring (413) 555-0100 x123 or a@b.example&#160;&amp;</p><br/>and more "
      "text after it",
      "<color=\"#5C9FC6\"><link=\"tel:1\">Zoë</link><b><i>e\xCC\x81 \xF0\x9F\x98\x80</b><br>"};
}

void TakeText(std::string_view data) {
  Show(data);
  Show(ToUpper(ClenseText(data)));
  Show(ParseDescription(data));
  ParseCardTitle(data);
  for (const std::string& paragraph : SplitParagraphs(data).paragraphs)
    Show(ParseParagraph(paragraph));
  Screen8::IsEmail(data);
}

// Gives the low 32 bits as four bytes in the machine's own order, which is what the file format
// wants on a little-endian machine.
std::string Word(size_t value) {
  const auto word = static_cast<uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

std::string Glb(std::string json, std::string_view binary_chunk) {
  // Chunks must be a multiple of four bytes long, and JSON is padded with spaces: 37 bytes become
  // 40.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // The total counts the header, the padded JSON and the binary chunk, which must arrive with its
  // own length and tag in front.
  return "glTF" + Word(2) + Word(kGlbHeaderSize + json.size() + binary_chunk.size()) +
         Word(json.size()) + "JSON" + json + std::string(binary_chunk);
}

// The gatehouse's two chunks, the first without the pictures that would slow every run.
const std::pair<std::string, std::string>& Gatehouse() {
  // Made at the first call and kept, so later runs neither read nor parse the file again.
  static const auto chunks = [] {
    const std::string glb = SampleFile("gatehouse/scene.glb");
    uint32_t size = 0;
    // The JSON chunk's length is the fourth word of the file. It is copied out because the bytes
    // need not be aligned for an integer.
    std::memcpy(&size, &glb[12], sizeof size);
    Json model = Json::parse(glb.substr(kGlbHeaderSize, size));
    for (const char* key : {"images", "textures", "samplers"}) model.erase(key);
    // These refer to the textures erased above and would point at nothing.
    for (Json& material : model["materials"])
      material["pbrMetallicRoughness"].erase("baseColorTexture");
    return std::pair(model.dump(), glb.substr(kGlbHeaderSize + size));
  }();
  return chunks;
}

Examples VenueExamples() {
  Json settings = Json::parse(SampleFile("gatehouse/venue.json"));
  // The folder that TakeVenue loads from holds no pictures.
  settings.erase("PermissionsBackgroundImage");
  const std::string triangle =
      R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
      "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"buffers":[{"byteLength":36}],"images":[],
      "bufferViews":[{"buffer":0,"byteLength":36}],"accessors":[{"bufferView":0,"count":3,"type":"VEC3","componentType":5126}]})";
  // The 36 bytes are three corners of three four-byte floats, all at the origin. The tag needs its
  // length given, or it would end at its zero byte.
  return {settings.dump(), Gatehouse().first,
          Glb(triangle, Word(36) + std::string("BIN\0", 4) + std::string(36, '\0'))};
}

// The data is a whole model file, a model's JSON chunk, or else the settings.
void TakeVenue(std::string_view data) {
  // One folder serves all runs; both files are written anew each time, so nothing carries over.
  static const TemporaryFolder folder;
  static const std::string settings = VenueExamples()[0];
  const bool is_file = data.starts_with("glTF"), is_chunk = data.find("\"asset\"") != data.npos;
  const auto write = [](const char* name, std::string_view bytes) {
    FileWriter file(folder.path() / name);
    file.Write(bytes);
    file.Close();
  };
  write("venue.json", is_file || is_chunk ? settings : data);
  // The data takes the place of one part and the others stay valid, so an input is not refused for
  // something it did not change.
  write("scene.glb",
        is_file ? std::string(data)
                : Glb(is_chunk ? std::string(data) : Gatehouse().first, Gatehouse().second));
  // A VenueError is a proper refusal. Any other exception leaves the function and counts as a
  // crash, and a venue that loads must also build without scene errors.
  try {
    const Venue venue = Venue::Load(folder.path());
    Scene scene({});
    BuildScene(SceneKind::kMap, venue);
    Insist(scene.errors().empty());
  } catch (const VenueError&) {
  }
}

constexpr Target kTargets[] = {
    {"guide", TakeGuide, GuideExamples},       {"package", TakePackage, PackageExamples},
    {"version", TakeVersion, VersionExamples}, {"track", TakeTrack, TrackExamples},
    {"feeds", TakeFeeds, FeedExamples},        {"text", TakeText, TextExamples},
    {"venue", TakeVenue, VenueExamples},
};

}  // namespace

const Target* FindTarget(std::string_view name) {
  // Searching the array gives a plain pointer into it, which stays valid for the whole run. An
  // unknown name, including the empty one used when the variable is not set, gives null.
  const auto found = std::ranges::find(kTargets, name, &Target::name);
  return found == std::end(kTargets) ? nullptr : found;
}

}  // namespace fuzz
