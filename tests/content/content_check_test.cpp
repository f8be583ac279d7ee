/*
 * Runs ContentController's check for new content against a test site and a test device, and
 * compares what the visitor gets: the guides handed over, the texts shown, the files kept and the
 * log. A check asks the service for a pointer, probes the guide's address and the package's size,
 * then fetches guide and package side by side and unpacks the package through a staging folder.
 * Tests arrange the site, call Check, and run frames until an answer or the watchdog decides. The
 * fixtures extend one another, from single checks to a second instance and a link that delivers in
 * pieces.
 */
#include <unistd.h>

#include <random>
#include <thread>

#include "content/content_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"
#include "support/content_test.h"

namespace guide {
namespace {

using support::ContentSite;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = ContentSite::Answer;

// The UUID is what Check records, so the name given here tells where a guide came from: "stored"
// from the device, "new" from the site.
std::string GuideNamed(const std::string& name) {
  return R"({"zone": {}, "UUID": ")" + name + "\"}";
}

// Numbered(1) gives "Unable to Download Content[#0001]". The three zeros are fixed, so n has to be
// a single digit.
std::string Numbered(int n) { return fmt::format("Unable to Download Content[#000{}]", n); }

// The inherited members are made public because the arranging functions further down are free
// functions that take this fixture by reference.
class ContentCheckTest : public support::ContentTest {
 public:
  using ContentTest::device;
  using ContentTest::log;
  using ContentTest::site;
  using ContentTest::venue;

  // Puts an edition on the device. Its guide is called "stored" whatever the name, which goes into
  // the recorded address alone: the site publishes /new.zip, so "new" makes the stored edition
  // current and "old" makes it outdated.
  void StoreContent(const std::string& name) {
    support::WriteFiles(store.content(), {{"guide.json", GuideNamed("stored")}});
    store.SaveVersion({.endpoint = site.Url("/" + name + ".zip")});
  }

 protected:
  ContentCheckTest() {
    Instantiate("MobileUI/OverlayUICanvas");
    ContentController::Initilize();
    site.Publish("new", GuideNamed("new"));
  }
  // The limit and the hook are set through free functions and would outlast the fixture, so they
  // are taken back even when an assertion has ended the test early.
  ~ContentCheckTest() override {
    LimitFreeBytes(std::nullopt);
    SetDiskChangeHook(nullptr);
  }

  // Starts a check, or restarts the one that is running. Results of successive checks pile up in
  // the same lists, so a test that checks twice sees the guides of both.
  void Check() {
    ContentController::Instance->CheckForContentUpdate(
        nullptr,
        [this](bool done, float, const std::string& status) {
          bar_showing = !done;
          // Progress reports repeat their status; keeping changes alone makes the list the
          // sequence of stages.
          if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
        },
        [this](GuidePtr guide) { guides.push_back(guide ? guide->UUID : "null"); });
  }
  // Long enough for any check that gets its answers, and short of the watchdog.
  void Settle() { Run(4); }
  // The watchdog strikes more than 12 and less than 15 seconds after a check starts, as the tests
  // of restarted runs below show, so this passes it.
  void SitOutTheWatchdog() { RunPastHangs(15); }
  // Like Run, without waiting for requests that hang.
  void RunPastHangs(Seconds seconds) {
    // The patience is a global that Run uses. It is put back afterwards, so that later runs wait
    // for real answers again.
    const Seconds patience = std::exchange(network_patience, 0.001f);
    Run(seconds);
    network_patience = patience;
  }

  // The same place on the device that the controller keeps its content in, so tests can prepare it
  // beforehand and inspect it afterwards.
  const ContentStore store = ContentStore::OnDevice();
  std::vector<std::string> guides, statuses;
  bool bar_showing = false;
};

TEST_F(ContentCheckTest, TheFirstStartDownloadsAndTheSecondDoesNot) {
  // Until the permission is given the check may neither ask the site nor show anything. The wait
  // is longer than the watchdog's time, which shows that the watchdog does not count it.
  SystemPermissionsManager::Instance->SafeToStartDL = false;
  Check();
  Run(20.5f);
  EXPECT_THAT(TextsShown(), IsEmpty());
  EXPECT_EQ(site.Requests(ContentSite::kRoot), 0);

  SystemPermissionsManager::Instance->SafeToStartDL = true;
  RunUntil([] { return !TextsShown().empty(); }, 1);
  EXPECT_THAT(TextsShown(), ElementsAre("Checking for new content"));
  Settle();
  EXPECT_THAT(statuses, ElementsAre("STARTING DOWNLOAD", "DOWNLOADING CONTENT", "PREPARING CONTENT",
                                    "UPDATE COMPLETE"));
  EXPECT_FALSE(ContentController::downloading_content);
  EXPECT_EQ(store.LoadVersion().value().stream_endpoint, site.Url("/media/"));
  // The size probe and the download both count as requests, so the second check is compared with
  // this number.
  const int package_requests = site.Requests("/new.zip");

  Check();
  // Past the watchdog too, which must not strike after a check that found its content up to date.
  Run(15);
  EXPECT_THAT(guides, ElementsAre("new", "new"));
  EXPECT_EQ(site.Requests("/new.zip"), package_requests);
  EXPECT_THAT(TextsShown(), IsEmpty());
}

TEST_F(ContentCheckTest, ARetryThatGetsNoAnswerDoesNotSpinForEver) {
  // The guide opens from its own address, but the package fails, which leaves a dialog to retry
  // from.
  site.Serve("/new.zip", {.status = 503});
  Check();
  Settle();
  ASSERT_THAT(guides, ElementsAre("new"));
  device.network = false;
  // Closing the dialog stands for pressing "Try Again". With the network gone the retry has to end
  // in a failure of its own and not stay at "Checking for new content".
  SystemDialog::Instance->closeDialog();
  Run(15);
  EXPECT_THAT(TextsShown(), testing::Contains("Unable to Download Content[#0001]"));
  EXPECT_THAT(TextsShown(), testing::Not(testing::Contains("Checking for new content")));
}

TEST_F(ContentCheckTest, ARestartDuringTheUnpackKeepsTheStoredContent) {
  StoreContent("old");
  // The large track keeps the unpack going long enough to be caught in the middle.
  site.Serve("/new.zip", {support::ZipOf({{"guide.json", GuideNamed("new")},
                                          {"track.mp3", std::string(2 * kMegabyte, 't')}})});
  Check();
  // The track in staging shows that the unpack has begun but the edition is not yet in place.
  RunUntil([&] { return PathExists(store.staging() / "track.mp3"); });
  // Now the restart cannot reach the guide and has to fall back on the stored one, which the
  // interrupted unpack must have left whole.
  site.Serve(ContentSite::kGuide, {.status = 503});
  Check();
  Settle();
  EXPECT_THAT(guides, ElementsAre("new", "stored"));
  // The stored guide, its version record and the lock of the process that writes them.
  EXPECT_EQ(support::FilesIn(device.DataFolder()).size(), 3u);
}

TEST_F(ContentCheckTest, AGuideKeptAfterAFailedUpdateShowsItsOwnPicturesOffline) {
  StoreContent("old");
  support::WriteFiles(store.content(), {{"front.png", support::PngOf(2, 1)}});
  // Declares 100 bytes and sends 2, so the download is cut short.
  site.Serve("/new.zip", {.body = "PK", .declared_length = 100});
  Check();
  Settle();
  ASSERT_THAT(guides, ElementsAre("new", "stored"));
  // Without a network the picture can come from the device alone, although the guide opened first
  // was the site's.
  device.network = false;
  // The optional tells an answer that has not come from one that came as null.
  std::optional<TexturePtr> picture;
  ContentController::Instance->retrieveContentImage(
      nullptr, "front.png", [&](TexturePtr answer) { picture = answer; }, 16000);
  RunUntil([&] { return picture.has_value(); });
  EXPECT_TRUE(picture.value());
}

TEST_F(ContentCheckTest, AGuideThatComesAfterTheWatchdogTakesItsFailureDown) {
  support::AnswerHold slow_link, package;
  // The first answer serves the probe, the second the guide itself, which is held until after the
  // watchdog.
  site.ServeInTurn(
      ContentSite::kGuide,
      {{GuideNamed("new")}, {.body = GuideNamed("new"), .before = slow_link.Waiter()}});
  const std::string zip = support::ZipOf({{"guide.json", GuideNamed("new")}});
  site.ServeInTurn("/new.zip", {{zip}, {.body = zip, .before = package.Waiter()}});
  Check();
  SitOutTheWatchdog();
  ASSERT_THAT(TextsShown(), testing::Contains(Numbered(1)));
  // The package stays held, so it must be the late guide that takes the dialog down.
  slow_link.Release();
  RunUntil([&] { return !guides.empty(); });
  Settle();
  EXPECT_THAT(guides, ElementsAre("new"));
  EXPECT_THAT(TextsShown(), IsEmpty());
}

TEST_F(ContentCheckTest, AnEarlierRunsWatchdogLeavesTheRetryAlone) {
  // The guide's address is a bare file name, so the probe fails at once with #0002, long before
  // the first run's watchdog is due.
  site.PointTo(site.Url("/new.zip"), "guide.json");
  Check();
  Settle();
  ASSERT_THAT(TextsShown(), testing::Contains(Numbered(2)));
  site.Serve(ContentSite::kRoot, {.body = "{", .hangs = true});
  SystemDialog::Instance->closeDialog();
  // Past the first run's watchdog, short of the retry's.
  RunPastHangs(12);
  EXPECT_THAT(TextsShown(), ElementsAre("Checking for new content"));
}

TEST_F(ContentCheckTest, ARunRestartedWhileItWaitsIsJudgedByTheRestartsWatchdog) {
  site.Serve(ContentSite::kRoot, {.body = "{", .hangs = true});
  Check();
  RunPastHangs(5);
  Check();
  // Past the first run's watchdog, short of the restart's.
  RunPastHangs(12);
  EXPECT_THAT(TextsShown(), ElementsAre("Checking for new content"));
  // Now 15 seconds after the restart, whose own watchdog has to have struck.
  RunPastHangs(3);
  EXPECT_THAT(TextsShown(), testing::Contains(Numbered(1)));
}

TEST_F(ContentCheckTest, AVenueThatStreamsNothingStillGetsItsPackage) {
  support::AnswerHold package;
  const std::string zip =
      support::ZipOf({{"guide.json", GuideNamed("new")}, {"front.png", support::PngOf(2, 1)}});
  // The first answer serves the size probe, the second the download, which waits until the test
  // lets it go.
  site.ServeInTurn("/new.zip", {{zip}, {.body = zip, .before = package.Waiter()}});
  // The empty third address means that nothing can be streamed, so pictures have to come from the
  // package.
  site.PointTo(site.Url("/new.zip"), site.Url(ContentSite::kGuide), "");
  std::vector<TexturePtr> pictures;
  const auto ask_for_picture = [&] {
    ContentController::Instance->retrieveContentImage(
        nullptr, "front.png", [&](TexturePtr answer) { pictures.push_back(answer); }, 16000);
  };
  Check();
  RunUntil([&] { return !guides.empty(); });
  // Asked for while neither the device nor a stream can give it: the request has to wait and not
  // fail.
  ask_for_picture();
  package.Release();
  RunUntil([] { return !ContentController::downloading_content; });
  ask_for_picture();
  RunUntil([&] { return pictures.size() == 2; });
  EXPECT_THAT(guides, ElementsAre("new"));
  EXPECT_EQ(store.LoadVersion().value().endpoint, site.Url("/new.zip"));
  EXPECT_THAT(TextsShown(), IsEmpty());
  // The first was asked for before the package was in, and is answered once it is.
  EXPECT_NE(pictures[0], nullptr);
  EXPECT_NE(pictures[1], nullptr);
}

TEST_F(ContentCheckTest, APackageWhoseSizeComesLateIsDownloadedAllTheSame) {
  // The size is asked for with the frame held up, so its answer never comes.
  support::AnswerHold size_probe;
  const std::string package = support::ZipOf({{"guide.json", GuideNamed("new")}});
  // The probe's answer is held to the end of the test, while the download is answered at once.
  site.ServeInTurn("/new.zip", {{.body = package, .before = size_probe.Waiter()}, {package}});
  Check();
  // The version is recorded once the package is in place, so its presence marks the end of the
  // install.
  RunUntil([&] { return store.LoadVersion().has_value(); });
  EXPECT_THAT(TextsShown(), IsEmpty());
  EXPECT_THAT(guides, ElementsAre("new"));
}

TEST_F(ContentCheckTest, ASoundThatCannotBeStreamedDuringTheDownloadIsAskedForAgain) {
  support::AnswerHold package;
  const std::string zip = support::ZipOf({{"guide.json", GuideNamed("new")},
                                          {"missing.wav", support::RampWav(1)},
                                          {"page.wav", support::RampWav(1)}});
  site.ServeInTurn("/new.zip", {{zip}, {.body = zip, .before = package.Waiter()}});
  // Answers well, but with a page that is no sound.
  site.Serve("/media/page.wav", {"<html>"});
  Check();
  RunUntil([&] { return !guides.empty(); });
  std::map<std::string, MediaPlayerPtr> players;
  for (const std::string path : {"missing.wav", "page.wav"}) {
    // The path is captured by value because the callback runs long after this round of the loop is
    // over.
    ContentController::Instance->retrieveContentAudio(
        nullptr, path, [&, path](MediaPlayerPtr player) { players[path] = player; });
  }
  Run(2);
  // A stream that fails during the download must not be answered with null, since the package may
  // still bring the file.
  EXPECT_THAT(players, IsEmpty());
  package.Release();
  RunUntil([&] { return players.size() == 2; });
  EXPECT_TRUE(players["missing.wav"] && players["page.wav"]);
  EXPECT_THAT(TextsShown(), IsEmpty());
}

// Each is asked for while the package downloads, and its stream stalls until the package is in
// and only then fails: the file that the package brought is used.
TEST_F(ContentCheckTest, AStreamThatFailsAfterTheUnpackGivesWayToTheFileOnTheDevice) {
  support::AnswerHold package, streams;
  const std::string zip = support::ZipOf({{"guide.json", GuideNamed("new")},
                                          {"works/a/front.png", support::PngOf(2, 1)},
                                          {"works/a/thumbnail.png", support::PngOf(1, 1)},
                                          {"works/a/track.wav", support::RampWav(1)}});
  site.ServeInTurn("/new.zip", {{zip}, {.body = zip, .before = package.Waiter()}});
  for (const char* file : {"front.png", "thumbnail.png", "track.wav"}) {
    // The streams wait at the hold and fail when it opens, which lets the test put the unpack in
    // between.
    site.Serve(std::string("/media/works/a/") + file, {.status = 503, .before = streams.Waiter()});
  }
  ContentController& content = *ContentController::Instance;
  std::map<std::string, bool> answered;
  const auto keep = [&](const char* kind) {
    // Generic, as pictures and sounds come as different types; what counts is whether the answer
    // was null.
    return [&answered, kind](auto answer) { answered[kind] = answer != nullptr; };
  };
  const std::string picture = "works/a/front.png";
  Check();
  RunUntil([&] { return !guides.empty(); });
  content.retrieveContentImage(nullptr, picture, keep("picture"), 16000);
  // A thumbnail is asked for by the path of its picture and read from thumbnail.png beside it.
  // Three files therefore serve four requests.
  content.retrieveContentImageThumbnail(nullptr, picture, keep("thumbnail"), 16000);
  content.retrieveContentImageThumbnailInstant(nullptr, picture, keep("instant thumbnail"));
  content.retrieveContentAudio(nullptr, "works/a/track.wav", keep("sound"));
  package.Release();
  RunUntil([] { return !ContentController::downloading_content; });
  // The package is in but the streams still stall. An answer by now would mean that the failure
  // below is not what was tested.
  ASSERT_THAT(answered, IsEmpty());
  streams.Release();
  RunUntil([&] { return answered.size() == 4; });
  for (const auto& [kind, came] : answered) EXPECT_TRUE(came) << kind;
  EXPECT_THAT(TextsShown(), IsEmpty());
}

// Streamed, as the edition on the device lacks them; each declares more than its limit and is
// refused at its headers, as a broken answer is.
TEST_F(ContentCheckTest, APictureOrSoundLargerThanItsLimitIsRefused) {
  // The stored edition is the current one, so no package is fetched that could bring the files.
  StoreContent("new");
  const std::string folder = "/media/works/a/";
  site.Serve(folder + "front.png",
             {.body = "x", .declared_length = engine::kMostPictureFileBytes + 1, .hangs = true});
  site.Serve(
      folder + "track.wav",
      {.body = "x", .declared_length = engine::AudioClip::kMostFileBytes + 1, .hangs = true});
  Check();
  RunUntil([&] { return !guides.empty(); });
  std::map<std::string, bool> answered;
  const auto keep = [&](const char* kind) {
    return [&answered, kind](auto answer) { answered[kind] = answer != nullptr; };
  };
  ContentController::Instance->retrieveContentImage(nullptr, "works/a/front.png", keep("picture"),
                                                    16000);
  ContentController::Instance->retrieveContentAudio(nullptr, "works/a/track.wav", keep("sound"));
  RunUntil([&] { return answered.size() == 2; });
  for (const auto& [kind, came] : answered) EXPECT_FALSE(came) << kind;
  // Counts the log lines that begin with the given words and end with the limit in bytes, which
  // ties a refusal to its kind and to its own limit.
  const auto refused = [&](std::string_view what, int64_t most) {
    return std::ranges::count_if(log.lines, [&](const std::string& line) {
      return line.starts_with(what) && line.ends_with(fmt::format("{} bytes allowed", most));
    });
  };
  EXPECT_EQ(refused("Cannot stream a picture", engine::kMostPictureFileBytes), 1);
  EXPECT_EQ(refused("Cannot fetch the sound", engine::AudioClip::kMostFileBytes), 1);
}

TEST_F(ContentCheckTest, AnEditionIsNotRecordedUnlessAllItsFilesAreInPlace) {
  site.Serve("/new.zip", {support::ZipOf({{"guide.json", GuideNamed("new")},
                                          {"front.png", support::PngOf(2, 1)},
                                          {"track.mp3", std::string(2 * kMegabyte, 't')}})});
  Check();
  // The large track comes after the picture, so once it appears the picture has been written and
  // can be taken away.
  RunUntil([&] { return PathExists(store.staging() / "track.mp3"); });
  // As another process that unpacked into the same folder would.
  DeletePath(store.staging() / "front.png");
  Settle();
  // With a file gone there must be neither a version record nor a content folder, or the next
  // start would take the edition for whole.
  EXPECT_FALSE(store.LoadVersion());
  EXPECT_FALSE(PathExists(store.content()));
  EXPECT_THAT(TextsShown(), testing::Contains(Numbered(5)));
}

// Another copy of the app on the same data folder holds the lock: this one only reads.
class InstanceTest : public ContentCheckTest {
 protected:
  // Hands the lock from the fixture's controller to this test and then makes a new controller,
  // which finds it taken. The old one has to be gone first, as it holds the lock itself.
  void BecomeTheSecondInstance() {
    DestroyImmediate(&ContentController::Instance->node());
    // Freed at the frame's end.
    Frames(1);
    other_instance = store.TakeWriterLock();
    // A fatal assertion leaves this function but not the test that called it.
    ASSERT_TRUE(other_instance);
    ContentController::Initilize();
  }

  // Holds the lock until the fixture is destroyed.
  std::optional<FileLock> other_instance;
};

// The parameter says whether the device holds an edition.
class SecondInstanceTest : public InstanceTest, public testing::WithParamInterface<bool> {};

TEST_P(SecondInstanceTest, OpensWhatIsStoredAndWritesNothing) {
  const bool holds_an_edition = GetParam();
  if (holds_an_edition) StoreContent("old");
  // The other instance is unpacking.
  support::WriteFiles(store.staging(), {{"guide.json", GuideNamed("half")}});
  BecomeTheSecondInstance();
  // Taken after the stored edition, the half-unpacked one and the lock are there, so that any
  // later write shows as a difference.
  const support::Files before = support::FilesIn(device.DataFolder());
  Check();
  Settle();
  SitOutTheWatchdog();
  // Without an edition the guide still opens from its own address; the package is not asked for in
  // either case.
  EXPECT_THAT(guides, ElementsAre(holds_an_edition ? "stored" : "new"));
  EXPECT_THAT(TextsShown(), IsEmpty());
  EXPECT_EQ(support::FilesIn(device.DataFolder()), before);
  EXPECT_EQ(site.Requests("/new.zip"), 0);
  EXPECT_FALSE(bar_showing);
  EXPECT_GE(log.Count("left to the instance of the app that keeps the content"), 1);
}

INSTANTIATE_TEST_SUITE_P(, SecondInstanceTest, testing::Bool());

TEST(ContentStoreLockTest, OneProcessAtATimeMayWrite) {
  const engine::TemporaryFolder folder;
  const ContentStore store(folder.path());
  std::optional<FileLock> first = store.TakeWriterLock();
  ASSERT_TRUE(first);
  // Refused even within the same process, so two controllers in one app exclude each other as two
  // processes do.
  EXPECT_FALSE(store.TakeWriterLock());
  // Dropping the lock object frees the lock, and it can be taken again.
  first.reset();
  EXPECT_TRUE(store.TakeWriterLock());
}

// What keeps the lock from being made, and the error that the log then names with its path.
struct LockBlock {
  const char* name;
  void (*arrange)(const Path& lock);
  std::error_code error;
};

// The printed name becomes part of the test's name, for which GoogleTest accepts letters, digits
// and underscores.
void PrintTo(const LockBlock& block, std::ostream* out) { *out << block.name; }

std::vector<LockBlock> LockBlocks() {
  const auto code = [](std::errc error) { return std::make_error_code(error); };
  std::vector<LockBlock> blocks = {
      {"AFolder", [](const Path& lock) { CreateFolders(lock); }, code(std::errc::is_a_directory)},
      {"ABrokenLink",
       [](const Path& lock) {
         // The link points into a folder that does not exist, so the file cannot be created
         // through it either.
         std::filesystem::create_symlink(lock.parent_path() / "gone/x", lock);
       },
       code(std::errc::no_such_file_or_directory)}};
  // Whoever runs as root may write into any folder.
  if (geteuid() != 0) {
    blocks.push_back({"AReadOnlyFolder",
                      [](const Path& lock) {
                        std::filesystem::permissions(lock.parent_path(),
                                                     std::filesystem::perms::owner_write,
                                                     std::filesystem::perm_options::remove);
                      },
                      code(std::errc::permission_denied)});
  }
  return blocks;
}

class LockBlockedTest : public InstanceTest, public testing::WithParamInterface<LockBlock> {
 protected:
  // Runs even when an assertion ended the test; in a folder left without write permission nothing
  // could be deleted.
  ~LockBlockedTest() override { Unblock(); }
  void Unblock() {
    // The permission comes back first, since removing the lock needs write access to its folder.
    std::filesystem::permissions(device.DataFolder(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    DeletePath(device.DataFolder() / "content.lock");
  }
};

TEST_P(LockBlockedTest, IsLoggedAsWhatHappened) {
  // The fixture's controller has already made the lock. It has to let go of it, and the file has
  // to be deleted, before an obstacle can take its place.
  DestroyImmediate(&ContentController::Instance->node());
  Frames(1);
  const Path lock = device.DataFolder() / "content.lock";
  DeletePath(lock);
  GetParam().arrange(lock);
  ContentController::Initilize();
  EXPECT_EQ(log.Count("Cannot make the lock " + lock.string() + ": " + GetParam().error.message()),
            1);
  // A lock that cannot be made must not be reported as one that somebody else holds.
  EXPECT_EQ(log.Count("Another instance"), 0);

  // Whereas a lock that is only held elsewhere is told as such.
  Unblock();
  BecomeTheSecondInstance();
  EXPECT_EQ(log.Count("Another instance of the app keeps the content on this device"), 1);
}

INSTANTIATE_TEST_SUITE_P(, LockBlockedTest, testing::ValuesIn(LockBlocks()),
                         testing::PrintToStringParamName());

// A package that unpacks well but whose guide does not read must not replace the stored edition,
// nor keep the visitor from it.
class BadPackagedGuideTest : public ContentCheckTest,
                             public testing::WithParamInterface<std::string> {};

TEST_P(BadPackagedGuideTest, KeepsTheStoredEditionAndIsTriedAgain) {
  StoreContent("old");
  // Compared after each round, to show that the refused package changed no stored file.
  const support::Files stored_files = support::FilesIn(store.content());
  site.Serve("/new.zip", {support::ZipOf({{"guide.json", GetParam()}, {"a.jpg", "a"}})});
  // In the first round the site's guide reads, so it opens and gives way to the stored one when
  // the package is refused. In the second it is cut short, and the stored guide is the only one
  // handed over.
  for (const auto& [answer, handed_over] :
       {std::pair{GuideNamed("new"), std::vector<std::string>{"new", "stored"}},
        std::pair{std::string("{\"zone\": "), std::vector<std::string>{"stored"}}}) {
    SCOPED_TRACE(answer);
    guides.clear();
    // The probe takes the first answer, the guide request the second.
    site.ServeInTurn(ContentSite::kGuide, {{"{}"}, {answer}});
    const int package_requests = site.Requests("/new.zip");
    Check();
    Settle();
    // A refused package is not remembered as done, so each check asks for it again.
    EXPECT_GT(site.Requests("/new.zip"), package_requests);
    EXPECT_EQ(guides, handed_over);
    EXPECT_THAT(TextsShown(), IsEmpty());
    EXPECT_EQ(support::FilesIn(store.content()), stored_files);
    EXPECT_EQ(store.LoadVersion().value().endpoint, site.Url("/old.zip"));
    EXPECT_GE(log.Count("Refused the content of " + site.Url("/new.zip")), 1);
  }
}

// Cut short, a list, an object without content, and a good guide followed by a zero byte and more.
// The last needs its length of 3 spelled out, as the zero byte would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(, BadPackagedGuideTest,
                         testing::Values("{\"zone\": ", "[]", "{}",
                                         GuideNamed("new") + std::string("\0{}", 3)));

// One row of the table below: what is on the device, what goes wrong, and what the visitor and the
// log must show for it.
struct Outcome {
  const char* name;
  // The package on the device: none, "old", or "new", which is the one published.
  const char* stored;
  // Called after the stored edition is written, so it may damage that too.
  void (*arrange)(ContentCheckTest&);
  // In the order handed over. "null" stands for a guide that came but did not read.
  std::vector<std::string> guides;
  // The dialog's title, if there is one.
  std::string dialog;
  // Words of the log line that tells a technician what failed.
  std::string logged;
  // A request is left hanging, which the test must not wait for, once the log holds these words:
  // the check has then gone as far as it can whatever the real time that this took.
  const char* hangs_after = nullptr;
};

void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

void AllIsWell(ContentCheckTest&) {}
void ServiceIsDown(ContentCheckTest& t) { t.site.Serve(ContentSite::kRoot, {.status = 503}); }
void ServiceHangs(ContentCheckTest& t) {
  t.site.Serve(ContentSite::kRoot, {.body = "{", .hangs = true});
}
void ServiceIsMissing(ContentCheckTest& t) { t.site.Serve(ContentSite::kRoot, {"", 404}); }
// Nothing listens on the first port.
void ServicePortIsClosed(ContentCheckTest& t) { t.venue.content_api = "http://127.0.0.1:1/api/v1"; }
void ProbeHangs(ContentCheckTest& t) {
  t.site.Serve(ContentSite::kGuide, {.body = "{", .hangs = true});
}
// The pointer itself is good, but the guide's address in it is no web address.
void ProbeFails(ContentCheckTest& t) { t.site.PointTo(t.site.Url("/new.zip"), "guide.json"); }
void PointerIsEmpty(ContentCheckTest& t) { t.site.PointTo("", t.site.Url(ContentSite::kGuide)); }
// The version record stays, so the edition still passes for current and its fault shows when the
// guide is read.
void StoredGuideIsBroken(ContentCheckTest&) {
  WriteFileAtomically(ContentStore::OnDevice().guide_file(), "{");
}
// The guide's address is asked twice in a check: the probe gets "{}", and the request for the
// guide itself gets the given answer.
void AfterTheProbe(ContentCheckTest& t, Answer guide) {
  t.site.ServeInTurn(ContentSite::kGuide, {{"{}"}, std::move(guide)});
}
// With no byte of it sent, as a stalled connection leaves it.
void GuideHangs(ContentCheckTest& t) { AfterTheProbe(t, {.hangs = true}); }
void GuideIsAnErrorPage(ContentCheckTest& t) { AfterTheProbe(t, {GuideNamed("error"), 500}); }
void GuideIsEmpty(ContentCheckTest& t) { AfterTheProbe(t, {""}); }
void GuideHasATrailingComma(ContentCheckTest& t) {
  AfterTheProbe(t, {R"({"zone": {}, "UUID": "answer",})"});
}
// The zero byte is given with its length, since a plain literal would add nothing.
void GuideHasANul(ContentCheckTest& t) {
  AfterTheProbe(t, {GuideNamed("answer") + std::string("\0", 1)});
}
// Valid JSON, then blanks without end.
Answer NeverEnding(std::string json) { return {.body = std::move(json), .endless = true}; }
void ServiceNeverEnds(ContentCheckTest& t) {
  t.site.Serve(ContentSite::kRoot,
               NeverEnding(R"({"refs": [{"ref": "live", "isMasterRef": true}]})"));
}
void SearchNeverEnds(ContentCheckTest& t) {
  t.site.Serve(ContentSite::kSearch, NeverEnding(R"({"results": []})"));
}
void GuideEndpointNeverEnds(ContentCheckTest& t) {
  t.site.Serve(ContentSite::kGuide, NeverEnding(GuideNamed("answer")));
}
// The package comes only once the guide answer is no longer read, whose refusal then comes first.
void GuideNeverEnds(ContentCheckTest& t) {
  AfterTheProbe(t, NeverEnding(GuideNamed("answer")));
  const std::string zip = support::ZipOf({{"guide.json", GuideNamed("new")}});
  // Called when the package is asked for, after this function has returned, so it holds the site,
  // which outlives it, and not the parameter. The package waits in it until the guide's connection
  // has been dropped.
  const auto after_the_guide = [&site = t.site] { site.StopsSending(ContentSite::kGuide); };
  t.site.ServeInTurn("/new.zip", {{zip}, {.body = zip, .before = after_the_guide}, {zip}});
}
void GuideIsTooLarge(ContentCheckTest& t) {
  // One byte over the limit by its headers, and then silence: the refusal has to come from the
  // declared length.
  AfterTheProbe(t, {.body = GuideNamed("answer"),
                    .declared_length = ContentController::kMostGuideBytes + 1,
                    .hangs = true});
}
void SizeProbeFails(ContentCheckTest& t) { t.site.Serve("/new.zip", {.status = 404}); }
void PackageIsCutShort(ContentCheckTest& t) {
  t.site.Serve("/new.zip", {.body = "PK", .declared_length = 100});
}
void GuideAndPackageFail(ContentCheckTest& t) {
  GuideIsAnErrorPage(t);
  PackageIsCutShort(t);
}
void NetworkGoesAfterTheSizeProbe(ContentCheckTest& t) {
  GuideIsAnErrorPage(t);
  // Replaces the fixture's sink, so it has to record the lines itself for the checks of the log.
  // The network goes the moment the request for the package is logged, which makes that request
  // fail at its start.
  SetLogSink([&t](LogLevel, std::string_view line) {
    t.log.lines.emplace_back(line);
    if (line.starts_with("Open Web Request::")) t.device.network = false;
  });
}
void PackageIsNoZip(ContentCheckTest& t) { t.site.Serve("/new.zip", {"<html>"}); }
void PackageIsHuge(ContentCheckTest& t) {
  // A billion megabytes, too large already by the answer to the size probe.
  t.site.Serve("/new.zip", {.body = "PK", .declared_length = 1'000'000'000 * kMegabyte});
}
// Its size in whole megabytes fits, but not its 1.9 MB, which the download finds.
void FilesDoNotFit(ContentCheckTest& t) {
  // 1.9 MB counts as 1 in whole megabytes, which is within the 1.5 MB left free; the true size is
  // not.
  t.site.Serve("/new.zip",
               {support::ZipOf({{"guide.json", GuideNamed("new")},
                                {"track.mp3", std::string(kMegabyte * 19 / 10, 't')}})});
  LimitFreeBytes(kMegabyte * 3 / 2);
}

// Their bytes fit in the free space, but not the whole blocks that they take on the disk.
void FilesFitOnlyByTheirBytes(ContentCheckTest& t) {
  // Each picture is one byte longer than a block. With blocks of 4096 bytes, twenty take 81,940
  // bytes, about 20 blocks' worth, but 40 blocks on the disk, and 30 are free.
  const int64_t block = BlockBytes(t.device.DataFolder());
  support::Files files = {{"guide.json", GuideNamed("new")}};
  for (int work = 0; work < 20; ++work) {
    files[fmt::format("works/{}/front.png", work)] = std::string(block + 1, 'p');
  }
  t.site.Serve("/new.zip", {support::ZipOf(files)});
  LimitFreeBytes(30 * block);
}
// Sent without a declared size, it would grow without end.
void PackageNeverEnds(ContentCheckTest& t) {
  t.site.Serve("/new.zip", {.body = "PK", .endless = true});
  // A limit makes the endless download end, and early enough for a test.
  LimitFreeBytes(8 * kMegabyte);
}
// As another app might fill it, after the room was checked.
void DiskFillsDuringTheUnpack(ContentCheckTest& t) {
  t.site.Serve("/new.zip", {support::ZipOf({{"guide.json", GuideNamed("new")},
                                            {"track.mp3", std::string(2 * kMegabyte, 't')}})});
  // The hook keeps its own flag and fills the disk once, when the track first appears. A limit
  // lifted later is then not set again by the next change.
  SetDiskChangeHook(
      [track = ContentStore::OnDevice().staging() / "track.mp3", filled = false]() mutable {
        if (!filled && PathExists(track)) LimitFreeBytes(0);
        filled = filled || PathExists(track);
      });
}

// The dialog's number tells how far the check came: 1 for a service that fails or the watchdog, 2
// for the pointer or the probe, 3 for the package's size or download, 4 when the package cannot
// even be asked for and no guide is open, 5 for the unpack. Rows with a stored edition end in a
// guide and no dialog. "new" followed by "stored" means that the site's guide opened and was taken
// back when its package failed.
const Outcome kOutcomes[] = {
    {"NoService", nullptr, ServiceIsDown, {}, Numbered(1), "/api/v1: HTTP 503"},
    {"NoServiceWithStoredGuide",
     "new",
     ServiceIsDown,
     {"stored"},
     "",
     "as the content service cannot be reached"},
    {"ServiceHangingWithStoredGuide",
     "old",
     ServiceHangs,
     {"stored"},
     "",
     "still waiting for the content pointer from http",
     "CheckForContentUpdate!"},
    {"ServiceMissingWithStoredGuide", "new", ServiceIsMissing, {"stored"}, "", "HTTP 404"},
    {"ServicePortClosedWithStoredGuide",
     "new",
     ServicePortIsClosed,
     {"stored"},
     "",
     "No content pointer from http://127.0.0.1:1/api/v1"},
    {"ProbeHanging",
     nullptr,
     ProbeHangs,
     {},
     Numbered(1),
     "still waiting for the guide at http",
     "Wifi Permissions Setup Completed"},
    {"ProbeHangingWithStoredGuide",
     "old",
     ProbeHangs,
     {"stored"},
     "",
     "as the content check is taking too long: still waiting for the guide at http",
     "Wifi Permissions Setup Completed"},
    {"GuideHanging", nullptr, GuideHangs, {"new"}, "", "www is done!", "www is done!"},
    {"GuideHangingWithStoredGuide", "old", GuideHangs, {"new"}, "", "www is done!", "www is done!"},
    {"GuideIsAnErrorPage", nullptr, GuideIsAnErrorPage, {"new"}, "", "/media/guide.json: HTTP 500"},
    {"GuideIsEmpty",
     nullptr,
     GuideIsEmpty,
     {"null", "new"},
     "",
     "/media/guide.json answered empty"},
    {"GuideHasATrailingComma",
     nullptr,
     GuideHasATrailingComma,
     {"null", "new"},
     "",
     "/media/guide.json does not read"},
    {"GuideHasANul", nullptr, GuideHasANul, {"null", "new"}, "", "/media/guide.json does not read"},
    {"ServiceNeverEnds", nullptr, ServiceNeverEnds, {}, Numbered(1), "bytes allowed"},
    {"ServiceNeverEndsWithStoredGuide", "old", ServiceNeverEnds, {"stored"}, "", "bytes allowed"},
    {"SearchNeverEnds", nullptr, SearchNeverEnds, {}, Numbered(1), "bytes allowed"},
    {"GuideNeverEnds", nullptr, GuideNeverEnds, {"new"}, "", "bytes allowed"},
    {"GuideIsTooLarge", nullptr, GuideIsTooLarge, {"new"}, "", "bytes allowed"},
    {"GuideEndpointNeverEnds", nullptr, GuideEndpointNeverEnds, {}, Numbered(2), "bytes allowed"},
    {"GuideEndpointNeverEndsWithStoredGuide",
     "old",
     GuideEndpointNeverEnds,
     {"stored"},
     "",
     "bytes allowed"},
    {"ProbeFailed", nullptr, ProbeFails, {}, Numbered(2), "guide.json: Not an http"},
    {"ProbeFailedWithStoredGuide", "old", ProbeFails, {"stored"}},
    {"EmptyPointer", nullptr, PointerIsEmpty, {}, Numbered(2), "\"endpoint\" holds no address"},
    {"EmptyPointerWithStoredGuide", "old", PointerIsEmpty, {"stored"}},
    {"StoredIsCurrent", "new", AllIsWell, {"stored"}},
    {"StoredIsCurrentButBroken", "new", StoredGuideIsBroken, {"new"}},
    {"StoredIsOld", "old", AllIsWell, {"new"}},
    {"SizeProbeFailed", nullptr, SizeProbeFails, {"new"}, Numbered(3), "/new.zip: HTTP 404"},
    {"PackageCutShort",
     nullptr,
     PackageIsCutShort,
     {"new"},
     Numbered(3),
     "Error Downloading! http"},
    {"PackageCutShortWithStoredGuide", "old", PackageIsCutShort, {"new", "stored"}},
    {"OnlyTheStoredGuideIsLeft", "old", GuideAndPackageFail, {"stored"}},
    {"PackageFailedAtOnce",
     nullptr,
     NetworkGoesAfterTheSizeProbe,
     {},
     Numbered(4),
     "Cannot ask for the package: http"},
    {"UnpackFailed", nullptr, PackageIsNoZip, {"new"}, Numbered(5), "content of http"},
    {"UnpackFailedWithStoredGuide",
     "old",
     PackageIsNoZip,
     {"new", "stored"},
     "",
     "asked for again at the next start"},
    {"NoSpace", nullptr, PackageIsHuge, {"new"}, "Not Enough Space", "the package at http"},
    {"NoSpaceWithStoredGuide",
     "old",
     PackageIsHuge,
     {"stored"},
     "",
     "as there is not room for the new content"},
    {"FilesDoNotFit",
     nullptr,
     FilesDoNotFit,
     {"new"},
     "Not Enough Space",
     "Not enough disk space: the package at http"},
    {"FilesDoNotFitWithStoredGuide",
     "old",
     FilesDoNotFit,
     {"new", "stored"},
     "",
     "as there is not room for the new content"},
    {"FilesFitOnlyByTheirBytes",
     nullptr,
     FilesFitOnlyByTheirBytes,
     {"new"},
     "Not Enough Space",
     "the free space"},
    {"FilesFitOnlyByTheirBytesWithStoredGuide",
     "old",
     FilesFitOnlyByTheirBytes,
     {"new", "stored"},
     "",
     "as there is not room for the new content"},
    {"PackageNeverEnds",
     nullptr,
     PackageNeverEnds,
     {"new"},
     "Not Enough Space",
     "Not enough disk space: the package at http"},
    {"PackageNeverEndsWithStoredGuide",
     "old",
     PackageNeverEnds,
     {"new", "stored"},
     "",
     "as there is not room for the new content"},
    {"DiskFillsDuringTheUnpack",
     nullptr,
     DiskFillsDuringTheUnpack,
     {"new"},
     "Not Enough Space",
     "filled up"},
    {"DiskFillsDuringTheUnpackWithStoredGuide",
     "old",
     DiskFillsDuringTheUnpack,
     {"new", "stored"},
     "",
     "as there is not room for the new content"},
};

class ContentOutcomeTest : public ContentCheckTest, public testing::WithParamInterface<Outcome> {};

TEST_P(ContentOutcomeTest, EndsInItsGuideOrInADialogWhoseRetryWorks) {
  const Outcome& outcome = GetParam();
  // Before the arrangement, which may overwrite the stored guide.
  if (outcome.stored) StoreContent(outcome.stored);
  outcome.arrange(*this);
  Check();
  // Whatever a check ends in, neither its watchdog nor a request that ends late may change it.
  if (outcome.hangs_after) {
    // Waits on the log and not on the clock, as the request never ends.
    RunUntil([&] { return log.Count(outcome.hangs_after) > 0; });
  } else if (outcome.dialog != Numbered(1)) {
    Settle();
  }
  // Runs past the watchdog even after a finished check, which must not be changed by it.
  SitOutTheWatchdog();
  LimitFreeBytes(std::nullopt);
  SetDiskChangeHook(nullptr);
  // An answer that never ends has been refused, and is not read on.
  for (const char* path :
       {ContentSite::kRoot, ContentSite::kSearch, ContentSite::kGuide, "/new.zip"}) {
    // Asked of each address, whether or not the row made it endless; one still being sent means
    // that the app reads on.
    EXPECT_TRUE(site.StopsSending(path)) << path;
  }
  // A check that ended in a guide now loses its connection for a second. Requests still hanging
  // fail with it, and that must neither open a dialog nor hand over another guide.
  if (outcome.dialog.empty()) {
    device.network = false;
    Run(1);
    device.network = true;
  }
  EXPECT_EQ(guides, outcome.guides);
  EXPECT_FALSE(bar_showing);
  EXPECT_GE(log.Count(outcome.logged), 1) << outcome.logged;
  if (outcome.dialog.empty()) {
    EXPECT_THAT(TextsShown(), IsEmpty());
    return;
  }
  // Three texts in this order: title, advice and button.
  EXPECT_THAT(TextsShown(),
              ElementsAre(outcome.dialog, testing::StartsWith("To continue ensure"), "Try Again"));
  EXPECT_TRUE(!outcome.stored || ContentController::retrieveMobileInterface());

  // An arrangement may have left a sink that cuts the network at the next request for a package,
  // which would break the retry.
  SetLogSink([](LogLevel, std::string_view) {});
  // A break in the connection ends whatever still hangs.
  device.network = false;
  Frames(1);
  device.network = true;
  site.Serve(ContentSite::kRoot, {R"({"refs": []})"});
  // The new edition has addresses of its own, so what was arranged for /new.zip no longer matters.
  site.Publish("newer", GuideNamed("newer"));
  SystemDialog::Instance->closeDialog();
  // The guide opens from its own address before the package is in, hence the second wait for the
  // download.
  RunUntil([&] { return !guides.empty() && guides.back() == "newer"; });
  RunUntil([] { return !ContentController::downloading_content; });
  EXPECT_EQ(ContentController::retrieveMobileInterface()->UUID, "newer");
  EXPECT_THAT(TextsShown(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ContentOutcomeTest, testing::ValuesIn(kOutcomes),
                         testing::PrintToStringParamName());

// An answer that never ends, slowly enough to pass for one that moves.
Answer Trickling(std::string json) {
  return {.body = std::move(json),
          .piece = 16,
          .before_piece = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); },
          .endless = true};
}

// An answer that trickles without end, which the check has stopped waiting for.
struct Unwaited {
  const char* name;
  bool stored;
  // Holds back whatever must not come before the check stops waiting.
  void (*arrange)(ContentCheckTest&, support::AnswerHold& hold);
  // The address whose sending has to stop.
  const char* path;
  // Whether the visitor presses "Try Again" on #0001.
  bool retry;
  std::vector<std::string> guides;
};

void PrintTo(const Unwaited& unwaited, std::ostream* out) { *out << unwaited.name; }

const std::string kRefs = R"({"refs": [{"ref": "live", "isMasterRef": true}]})";
// The retry gets the second answer, which ends as it should.
void PointerTrickles(ContentCheckTest& t, support::AnswerHold&) {
  t.site.ServeInTurn(ContentSite::kRoot, {Trickling(kRefs), {kRefs}});
}
// The first download of the package waits for the hold, and the retry's does not.
void GuideTrickles(ContentCheckTest& t, support::AnswerHold& package) {
  const std::string zip = support::ZipOf({{"guide.json", GuideNamed("new")}});
  t.site.ServeInTurn("/new.zip", {{zip}, {.body = zip, .before = package.Waiter()}, {zip}});
  // In turn for the probe, for the guide request that trickles, and for what the retry asks.
  t.site.ServeInTurn(ContentSite::kGuide,
                     {{"{}"}, Trickling(GuideNamed("answer")), {GuideNamed("new")}});
}

const Unwaited kUnwaited[] = {
    {"ThePointerBehindTheStoredEdition",
     true,
     PointerTrickles,
     ContentSite::kRoot,
     false,
     {"stored"}},
    {"TheGuideBehindTheStoredEdition", true, GuideTrickles, ContentSite::kGuide, false, {"stored"}},
    {"ThePointerBehindARetry", false, PointerTrickles, ContentSite::kRoot, true, {"new"}},
    {"TheGuideBehindARetry", false, GuideTrickles, ContentSite::kGuide, true, {"new"}},
};

class UnwaitedAnswerTest : public ContentCheckTest, public testing::WithParamInterface<Unwaited> {};

TEST_P(UnwaitedAnswerTest, IsNoLongerRead) {
  const Unwaited& unwaited = GetParam();
  if (unwaited.stored) StoreContent("old");
  // Never released in the test body, so the package of the first run cannot decide the outcome.
  support::AnswerHold hold;
  unwaited.arrange(*this, hold);
  Check();
  SitOutTheWatchdog();
  // Without a stored edition the watchdog has put up its dialog, and the retry has to open the
  // guide while the first answer is dropped.
  if (unwaited.retry) {
    ASSERT_THAT(TextsShown(), testing::Contains(Numbered(1)));
    SystemDialog::Instance->closeDialog();
    Settle();
  }
  EXPECT_EQ(guides, unwaited.guides);
  EXPECT_THAT(TextsShown(), IsEmpty());
  EXPECT_TRUE(site.StopsSending(unwaited.path));
}

INSTANTIATE_TEST_SUITE_P(, UnwaitedAnswerTest, testing::ValuesIn(kUnwaited),
                         testing::PrintToStringParamName());

// The package comes in pieces, one a second, each of `kPiece` bytes: 2.5 kB/s.
class SlowLinkTest : public ContentCheckTest {
 protected:
  static constexpr size_t kPiece = 2500;
  static constexpr int kPieces = 20;

  SlowLinkTest() { ServeSlowly(); }
  // After a quick answer to the size probe.
  void ServeSlowly() {
    // Random bytes hardly compress, so the package stays near 2,500 times 20, or 50,000 bytes. The
    // generator starts from its default seed and gives the same bytes in each run.
    std::string noise(kPiece * kPieces, '\0');
    std::ranges::generate(noise, std::minstd_rand());
    const std::string package =
        support::ZipOf({{"guide.json", GuideNamed("new")}, {"track.mp3", noise}});
    // The piece is rounded up, so that 20 pieces hold the whole package: 50,300 bytes would give
    // pieces of 2,516.
    site.ServeInTurn("/new.zip", {{package},
                                  {.body = package,
                                   .piece = package.size() / kPieces + 1,
                                   .before_piece = trickle.Waiter()}});
  }
  // A piece each second.
  void Trickle(Seconds seconds) {
    for (; seconds > 0; --seconds) {
      // One piece is let through before the second runs, so that the download moves within that
      // second.
      trickle.Let(1);
      RunPastHangs(1);
    }
  }
  // Until the package is in, for a minute at most.
  void TrickleUntilInstalled() {
    // Compares the address too, since an older edition on the device has a version record as well.
    const auto installed = [&] {
      const auto version = store.LoadVersion();
      return version && version->endpoint == site.Url("/new.zip");
    };
    for (int second = 0; second < 60 && !installed(); ++second) Trickle(1);
    Settle();
  }

  support::Trickle trickle;
};

TEST_F(SlowLinkTest, AnUnreadableGuideLeavesThePackagesGuideAfterALongDownload) {
  GuideHasATrailingComma(*this);
  Check();
  // About 20 seconds of pieces, longer than the watchdog's time. As the download keeps moving, the
  // failure must not appear in any of them.
  for (int second = 0; second < 60 && !store.LoadVersion(); ++second) {
    Trickle(1);
    ASSERT_THAT(TextsShown(), testing::Not(testing::Contains(Numbered(1))));
  }
  Settle();
  EXPECT_THAT(guides, ElementsAre("null", "new"));
  // The size probe and one download: nothing was started over.
  EXPECT_EQ(site.Requests("/new.zip"), 2);
  EXPECT_THAT(TextsShown(), IsEmpty());
}

TEST_F(SlowLinkTest, TryAgainKeepsADownloadThatHasMovedAgain) {
  GuideHangs(*this);
  Check();
  Trickle(3);
  // No piece comes now, so guide and package both stand still and the watchdog strikes.
  RunPastHangs(15);
  ASSERT_THAT(TextsShown(), testing::Contains(Numbered(1)));
  EXPECT_GE(log.Count("still waiting for the guide at " + site.Url(ContentSite::kGuide) +
                      " and the package at"),
            1);
  // The download moves again while the dialog is still up, which is what makes it worth keeping.
  Trickle(2);
  SystemDialog::Instance->closeDialog();
  TrickleUntilInstalled();
  // Still the probe and the first download, so the retry took over the running one.
  EXPECT_EQ(site.Requests("/new.zip"), 2);
  EXPECT_THAT(guides, ElementsAre("new"));
  EXPECT_THAT(TextsShown(), IsEmpty());
}

TEST_F(SlowLinkTest, TheSlowConnectionEndsWithItsDownload) {
  StoreContent("old");
  GuideHangs(*this);
  Check();
  // Eight seconds at this pace are enough for the connection to be marked as slow.
  Trickle(8);
  ASSERT_TRUE(ContentController::slow_connection);
  // A restart that falls back on the stored guide.
  ProbeFails(*this);
  Check();
  // Checked before a frame has run: the restart itself has to clear the mark of the download it
  // gives up.
  EXPECT_FALSE(ContentController::slow_connection);
  Settle();
  EXPECT_THAT(guides, ElementsAre("stored"));
  EXPECT_FALSE(ContentController::slow_connection);

  // A download that stops moving.
  site.PointTo(site.Url("/new.zip"), site.Url(ContentSite::kGuide));
  GuideHangs(*this);
  // Answers in turn are used up by the first check, so both have to be arranged anew.
  ServeSlowly();
  Check();
  Trickle(8);
  ASSERT_TRUE(ContentController::slow_connection);
  // The stored guide opens meanwhile, and the download goes on until it fails.
  RunPastHangs(15);
  EXPECT_THAT(guides, ElementsAre("stored", "stored"));
  // The mark belongs to the download, which is still open, and not to the guide that is shown.
  EXPECT_TRUE(ContentController::slow_connection);
  device.network = false;
  Run(2);
  EXPECT_FALSE(ContentController::slow_connection);
  // The download's late failure must not hand over the stored guide a second time.
  EXPECT_THAT(guides, ElementsAre("stored", "stored"));
  EXPECT_THAT(TextsShown(), IsEmpty());
}

// The guide answer hangs, and the package comes slowly: a guide opens within the watchdog's time
// if the device holds one, and the package's guide once it is in; the hanging answer, which can
// change nothing then, is no longer waited for, and nothing changes when the connection breaks.
class HangingGuideTest : public SlowLinkTest, public testing::WithParamInterface<bool> {};

TEST_P(HangingGuideTest, NeverEndsInAFailureOverAGuide) {
  const bool holds_an_edition = GetParam();
  if (holds_an_edition) StoreContent("old");
  GuideHangs(*this);
  Check();
  // 15 of the 20 pieces: past the watchdog's time, with the package not yet complete.
  Trickle(15);
  if (holds_an_edition) {
    EXPECT_THAT(guides, ElementsAre("stored"));
    EXPECT_THAT(TextsShown(), IsEmpty());
  } else {
    EXPECT_THAT(guides, IsEmpty());
    // With nothing to open, the check goes on without a failure as long as the package moves.
    EXPECT_THAT(TextsShown(), ElementsAre("Checking for new content"));
  }
  EXPECT_TRUE(bar_showing);
  TrickleUntilInstalled();
  ASSERT_FALSE(guides.empty());
  EXPECT_EQ(guides.back(), "new");
  EXPECT_THAT(TextsShown(), IsEmpty());

  // Kept to compare with after the break, as the list differs with and without a stored edition.
  const std::vector<std::string> opened = guides;
  // As the transfer's limit on a connection that sends nothing would end it.
  device.network = false;
  Run(1);
  EXPECT_EQ(guides, opened);
  EXPECT_THAT(TextsShown(), IsEmpty());
  // The log tells once that the guide's request was given up, which is why the break has nothing
  // left to fail.
  EXPECT_EQ(log.Count("now that a guide is open: its request is ended"), 1);
}

INSTANTIATE_TEST_SUITE_P(, HangingGuideTest, testing::Bool());

}  // namespace
}  // namespace guide
