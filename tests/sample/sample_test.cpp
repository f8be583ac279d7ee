/*
 * Checks the sample guide's content on disk and the small HTTP site that serves it. The first test
 * reads guide.json straight from the content folder and decodes the pictures and tracks it names;
 * the others start a SampleSite and talk to it over httplib. Pointer and Feed both go through
 * Fetch, so a refused request reaches them as an empty string, on which json::parse throws. A site
 * counts its package downloads over its whole life, so an assertion on that count depends on the
 * fetches made before it.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "host/options.h"
#include "model/geo.h"
#include "model/guide_parser.h"
#include "site/sample_site.h"

namespace guide {
namespace {

using nlohmann::json;
using sample::SampleSite;

const Path kSample = host::SampleFolder();

// The body, or nothing unless the status is 200.
std::string Fetch(const SampleSite& site, std::string url) {
  // Addresses handed out by the site begin with its base, while Feed passes a bare path. Get wants
  // the path, so the base is cut off when it is there.
  if (url.starts_with(site.base_url())) url.erase(0, site.base_url().size());
  const httplib::Result answer = httplib::Client(site.base_url()).Get(url);
  // A Result without a response tests false, so it is checked before the status is read. A failed
  // connection thus gives the same empty string as a 404.
  return answer && answer->status == 200 ? answer->body : "";
}

// Looks at the first search result alone. A level missing on the way down to `field` makes at()
// throw, so a changed answer ends the test there instead of giving a wrong address.
std::string Pointer(const SampleSite& site, const char* field) {
  const json search = json::parse(Fetch(site, site.content_api() + "/documents/search?ref=any"));
  return search.at("results").at(0).at("data").at("content_pointer").at(field)["value"][0]["text"];
}

json Feed(const SampleSite& site, const std::string& name, const std::string& day) {
  return json::parse(
      Fetch(site, "/content/mxkweb/api/v1/data.get" + name + "ByDate.json?date=" + day));
}

// Each work with the zone that lists it.
void CollectWorks(const ZonePtr& zone, std::vector<std::pair<PoiPtr, ZonePtr>>& works) {
  // A zone's own works come before those of its children, and each is paired with the zone that
  // lists it directly, not with one further up.
  for (const PoiPtr& poi : zone->pointsOfInterest) works.emplace_back(poi, zone);
  for (const ZonePtr& child : zone->zones) CollectWorks(child, works);
}

TEST(SampleGuide, EveryWorkLiesInItsZoneAndItsMediaDecode) {
  // An unreadable file becomes an empty string, so it fails in the check on its content and not at
  // an empty optional.
  const auto content = [](const Path& file) {
    return ReadFile(kSample / "content" / file).value_or("");
  };
  const GuidePtr guide = ParseGuide(content("guide.json"));
  ASSERT_TRUE(guide);
  std::vector<std::pair<PoiPtr, ZonePtr>> works;
  CollectWorks(guide->zone, works);
  EXPECT_GE(works.size(), 40u);

  // Each track must last more than 6 seconds, but one above 25 is enough, so the maximum is
  // carried across all works and checked after the loop.
  double longest_track = 0;
  for (const auto& [poi, zone] : works) {
    SCOPED_TRACE(poi->FirstTitle());
    EXPECT_EQ(poi->FloorNumber(), zone->FloorNumber());
    EXPECT_TRUE(IsPointInPolygon4(LatLonPolygon(zone->points),
                                  {poi->point->latitude, poi->point->longitude}));
    for (const QvxImage& image : poi->images) {
      EXPECT_TRUE(DecodePicture(content(image.image)));
      // replace_filename keeps the folder: a/b.jpg leads to a/thumbnail.jpg.
      EXPECT_TRUE(DecodePicture(content(Path(image.image).replace_filename("thumbnail.jpg"))));
    }
    std::vector<std::string> tracks;
    const auto add = [&](const QvxLatObjects& texts) {
      if (texts.audio) tracks.push_back(*texts.audio);
    };
    add(poi->FirstTexts());
    for (const CardPtr& card : poi->cards) add(card->FirstTexts());
    for (const std::string& track : tracks) {
      const AudioClipPtr clip = AudioClip::FromFileBytes(content(track));
      ASSERT_TRUE(clip);
      EXPECT_GT(clip->duration(), 6);
      longest_track = std::max(longest_track, clip->duration());
    }
  }
  EXPECT_GT(longest_track, 25);
}

TEST(SampleSiteTest, AChangedPackageGetsANewAddress) {
  const TemporaryFolder folder;
  WriteFileAtomically(folder.path() / "content.zip", "first");
  const SampleSite site(folder.path());
  const std::string first = Pointer(site, "endpoint");
  EXPECT_EQ(Fetch(site, first), "first");

  WriteFileAtomically(folder.path() / "content.zip", "second");
  EXPECT_EQ(Fetch(site, first), "");
  EXPECT_EQ(Fetch(site, Pointer(site, "endpoint")), "second");
  // The two fetches that brought a body count; the refused one between them does not.
  EXPECT_EQ(site.package_downloads(), 2);
}

TEST(SampleSiteTest, ASizeProbeIsNotADownload) {
  const SampleSite site(kSample);
  const std::string package = Pointer(site, "endpoint");
  // Returning false from the response handler makes httplib give up once the headers are in,
  // before a body is read. The count of 1 after the full fetch below shows that this request was
  // left out.
  const auto hang_up = [](const httplib::Response&) { return false; };
  httplib::Client(site.base_url())
      .Get(package.substr(site.base_url().size()), hang_up,
           [](const char*, size_t) { return false; });
  EXPECT_TRUE(Fetch(site, package) == ReadFile(kSample / "content.zip"));
  EXPECT_EQ(site.package_downloads(), 1);
}

TEST(SampleSiteTest, LeavesATakenPortAloneAndServesOnlyTheContentFolder) {
  const SampleSite first(kSample);
  // Asks for the port that `first` still holds, since both sites live to the end of the test.
  const SampleSite site(kSample, first.port());
  EXPECT_NE(site.port(), first.port());
  EXPECT_TRUE(ParseGuide(Fetch(site, Pointer(site, "geo_endpoint"))));
  EXPECT_EQ(Fetch(site, Pointer(site, "stream_endpoint") + "../programme.json"), "");
}

TEST(SampleSiteTest, FeedsFollowTheDayAsked) {
  const SampleSite site(kSample);
  EXPECT_TRUE(Feed(site, "Events", "2026-12-28").empty()) << "a Monday";
  // The morning tour, on either side of the change to summer time.
  EXPECT_EQ(Feed(site, "Events", "2026-03-07")[0]["event_start_time"], "2026-03-07T15:30:00Z");
  // Both tours start at 10:30 on the local clock: 15:30 less five hours on the 7th, 14:30 less
  // four on the 8th.
  EXPECT_EQ(Feed(site, "Events", "2026-03-08")[0]["event_start_time"], "2026-03-08T14:30:00Z");
  EXPECT_EQ(Feed(site, "Exhibitions", "2026-12-26")[0]["end_date"], "Dec 31, 2026");

  // The first entry names std::pair because the list's type cannot be deduced from bare braces.
  for (const auto& [feed, day] : {std::pair{"Events", "2026-12-25"},
                                  {"Events", "2026-12-26"},
                                  {"Events", "2026-12-27"},
                                  {"Exhibitions", "2026-12-26"}}) {
    for (const json& entry : Feed(site, feed, day)) {
      const std::string picture = entry.at("image_url");
      EXPECT_TRUE(picture.empty() || DecodePicture(Fetch(site, picture))) << picture;
    }
  }
}

}  // namespace
}  // namespace guide
