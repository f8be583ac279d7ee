/*
 * Checks the stored version record, the replacement of a content folder on disk and the verdict on
 * download speed. Update drives a coroutine frame by frame: it unpacks into the staging folder,
 * then installs, and turns a runtime error into text. A disk change hook lets tests break into
 * that work, either by copying the folder at that moment or by throwing. PackageAfterRecovery then
 * opens a new store on the folder and tells which whole package is left.
 */
#include "content/content_store.h"

#include "content/package_unpacker.h"
#include "content/speed_meter.h"
#include "support/scene_test.h"
#include "support/test_files.h"

namespace guide {
namespace {

using namespace std::string_literals;
using support::Files;
using support::FilesIn;
using support::ZipOf;
using testing::ElementsAre;

TEST(ContentVersion, IsStoredInThePublishedFormat) {
  // A length of 130 does not fit in seven bits and takes two bytes, 0x82 0x01 (2 + 1 * 128); 258
  // becomes 2 1 0 0, low byte first.
  const ContntVersion version{
      .endpoint = std::string(130, 'e'), .geo_endpoint = "g", .guide_download_size_mb = 258};
  // The s suffix keeps the embedded zero bytes; as a plain literal the text would end at the first
  // one.
  const std::string bytes =
      "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"
      "\x0C\2\0\0\0\x43VisitorGuide, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
      "\5\1\0\0\0\015ContntVersion\x09\0\0\0"
      "\4name\2id\015kiosk_content\010endpoint\014geo_endpoint\017stream_endpoint\013onsite_host"
      "\017use_onsite_host\026guide_download_size_mb"
      "\1\0\1\1\1\1\1\0\0"  // string or primitive
      "\x08\1\x08"          // which primitive
      "\2\0\0\0"
      "\x0A\0\0\0\0\x0A\6\3\0\0\0\x82\1"s +
      *version.endpoint + "\6\4\0\0\0\1g\x0A\x0A\0\2\1\0\0\x0B"s;
  EXPECT_EQ(EncodeVersion(version), bytes);
  EXPECT_EQ(DecodeVersion(bytes), version);
  for (size_t size = 0; size < bytes.size(); ++size) {
    ASSERT_FALSE(DecodeVersion(bytes.substr(0, size))) << size;
  }
}

class ContentStoreTest : public support::SceneTest {
 protected:
  // Hooks capture test locals by reference, and a failed ASSERT leaves its test early with the
  // hook still set.
  ~ContentStoreTest() override { SetDiskChangeHook(nullptr); }

  void StoreOldPackage() {
    DeletePath(data);
    support::WriteFiles(store.content(), old_files);
    store.SaveVersion({.endpoint = "old"});
  }

  // The error, or nothing once the package is installed.
  std::string Update(std::string package, int64_t free_bytes = kMegabyte) {
    std::string error;
    // The routine views package and writes to error by reference, so Update must not return while
    // it runs.
    const RoutineHandle run = host.StartRoutine(UpdateRoutine(package, free_bytes, error));
    for (frames = 0; run.running(); ++frames) Frames(1);
    return error;
  }

  Routine UpdateRoutine(std::string_view package, int64_t free_bytes, std::string& error) {
    const std::function<void(float)> report = [this](float value) { progress.push_back(value); };
    try {
      co_await UnpackPackage(package, store.staging(), free_bytes, report);
      // Reached only if unpacking did not throw, so a package that fails there is not installed.
      store.Install({.endpoint = "new"});
    } catch (const std::runtime_error& failure) {
      error = failure.what();
    }
  }

  // "old" or "new": the package that the next check finds.
  std::string PackageAfterRecovery(const Path& folder) {
    const ContentStore found(folder);
    found.Recover();
    const Files files = FilesIn(found.content());
    // A mix of both packages equals neither list and fails here.
    EXPECT_TRUE(files == old_files || files == new_files);
    const std::string package = files == old_files ? "old" : "new";
    if (const auto record = found.LoadVersion()) {
      EXPECT_EQ(record->endpoint, package);
    }
    EXPECT_FALSE(PathExists(found.staging()) || PathExists(folder / "content_bak"));
    return package;
  }

  // gone/a.jpg has no counterpart in new_files, so merging the folders instead of replacing one
  // would show.
  const Files old_files = {{"guide.json", "old"}, {"gone/a.jpg", "a"}};
  const Files new_files = {{"guide.json", "the new guide"},
                           {"works/empty", ""},
                           {"works/track.mp3", std::string(2 * kUnpackBytesPerFrame + 1, 't')}};
  // Declaration order matters: data is built from root, and store from data.
  const TemporaryFolder root;
  const Path data = root.path() / "data";
  const ContentStore store{data};
  Component& host = CreateNode("Host").Add<Component>();
  std::vector<float> progress;
  int frames = 0;
};

TEST_F(ContentStoreTest, ReplacesTheContentOneChunkAFrame) {
  StoreOldPackage();
  Files entries = new_files;
  entries["works/"] = "";
  EXPECT_EQ(Update(ZipOf(entries)), "");
  EXPECT_TRUE(FilesIn(store.content()) == new_files);
  // The one file beyond the package is the version record; leftover staging files would raise the
  // count.
  EXPECT_EQ(FilesIn(data).size(), new_files.size() + 1);
  EXPECT_EQ(store.LoadVersion().value().endpoint, "new");
  EXPECT_EQ(frames, 4);
  EXPECT_THAT(progress, ElementsAre(0, 0, 0.5f, 0.5f));
}

TEST_F(ContentStoreTest, AKillBeforeAnyFileOperationLeavesOneWholePackage) {
  StoreOldPackage();
  const std::string package = ZipOf(new_files);
  std::vector<Path> snapshots;
  const auto take_snapshots_of = [&](Path folder) {
    // The hook takes its own copy of folder, a parameter that ends with this call. Snapshots are
    // named 0, 1, 2 and so on beside data, so no copy lands inside its source.
    SetDiskChangeHook([&, folder] {
      snapshots.push_back(root.path() / std::to_string(snapshots.size()));
      std::filesystem::copy(folder, snapshots.back(), std::filesystem::copy_options::recursive);
    });
  };
  take_snapshots_of(data);
  ASSERT_EQ(Update(package), "");

  // The recovery from each of these may be killed in its turn.
  std::vector<std::string> found;
  // Loops over a copy, because the hook appends snapshots of each recovery to the original vector.
  for (const Path& snapshot : std::vector(snapshots)) {
    take_snapshots_of(snapshot);
    found.push_back(PackageAfterRecovery(snapshot));
  }
  SetDiskChangeHook(nullptr);
  // This pass also recovers the snapshots added above, with the hook off so that the vector stays
  // as it is.
  for (const Path& snapshot : snapshots) PackageAfterRecovery(snapshot);
  EXPECT_EQ(found.front(), "old");
  EXPECT_EQ(found.back(), "new");
}

TEST_F(ContentStoreTest, AFailureOfAnyFileOperationIsReportedOnlyWithTheOldContentBack) {
  const std::string package = ZipOf(new_files);
  // Fails operation 0, then 1, and so on; the initial 1 just lets the first round start.
  for (int failing = 0, operations = 1; failing < operations; ++failing) {
    StoreOldPackage();
    operations = 0;
    SetDiskChangeHook([&] {
      if (operations++ == failing) throw std::runtime_error("disk full");
    });
    const std::string error = Update(package);
    SetDiskChangeHook(nullptr);
    // An empty error may also mean that the failure was overcome, and then the new package must be
    // in place.
    EXPECT_EQ(PackageAfterRecovery(data), error.empty() ? "new" : "old") << failing;
    // A round that stops at its failure counts failing + 1 operations, which would end the loop.
    // After round 0 the count goes from 1 to 2, so round 1 runs.
    if (!error.empty()) ++operations;
  }
}

TEST_F(ContentStoreTest, RefusesADamagedOrOversizedPackage) {
  const std::string good = ZipOf(new_files);
  std::string wrong_checksum = good, understated = good;
  // Finding the text in the archive relies on ZipOf storing it uncompressed.
  wrong_checksum[good.find("the new guide")] = 'T';
  constexpr size_t kSizeInDirectoryEntry = 24;
  understated[good.find("PK\1\2") + kSizeInDirectoryEntry] = 2;
  StoreOldPackage();
  for (const std::string& bad :
       {""s, "<html>"s, good.substr(0, good.size() / 2), wrong_checksum, understated}) {
    EXPECT_NE(Update(bad), "");
    EXPECT_EQ(PackageAfterRecovery(data), "old");
  }
  // One chunk of free space is too little, as track.mp3 alone fills two chunks and a byte.
  EXPECT_THAT(Update(good, kUnpackBytesPerFrame), testing::HasSubstr("free space"));
  EXPECT_EQ(store.LoadVersion().value().endpoint, "old");
}

TEST_F(ContentStoreTest, NoEntryWritesOutsideTheContentFolder) {
  // Entries that lead outside are skipped without an error, while a/../kept resolves to a place
  // inside and is written.
  EXPECT_EQ(Update(ZipOf({{"../up", "x"},
                          {"a/../../../further", "x"},
                          {"../content_newer/sibling", "x"},
                          {(root.path() / "absolute").string(), "x"},
                          {"..", "x"},
                          {"a/../kept", "x"},
                          {"link", "../.."}})),
            "");
  EXPECT_THAT(FilesIn(root.path()),
              ElementsAre(testing::Key("data/content/kept"), testing::Key("data/content/link"),
                          testing::Key("data/content_version.gd")));
  // The first entry becomes a plain file, so nothing can be created below it. Followed as a link
  // from data/content, ../.. would lead to root, hence the check there.
  EXPECT_NE(Update(ZipOf({{"link", "../.."}, {"link/through", "x"}})), "");
  EXPECT_FALSE(PathExists(root.path() / "through"));
}

TEST_F(ContentStoreTest, SpeedIsJudgedOverSixSeconds) {
  SpeedMeter meter;
  const auto judge_after = [&](Seconds time, int megabytes) {
    meter.Pass(time);
    return meter.Judge(megabytes * kMegabyte, megabytes / 64.0f);
  };
  // Five seconds give no verdict; one more completes the six. The totals then grow by 12 and 11
  // megabytes over six seconds each.
  EXPECT_EQ(judge_after(5, 1), std::nullopt);
  EXPECT_EQ(judge_after(1, 10), true);
  EXPECT_EQ(judge_after(6, 22), false);
  EXPECT_EQ(judge_after(6, 33), true);
}

}  // namespace
}  // namespace guide
