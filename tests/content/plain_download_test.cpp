/*
 * Downloads a package from a bare URL and checks the saved bytes. The helper starts the download,
 * steps until the controller reports completion, then returns the error flag; a failed download
 * completes too, with its progress at 1.
 */
#include "content/content_controller.h"
#include "engine/storage/files.h"
#include "support/device_test.h"
#include "support/web_server.h"

namespace guide {
namespace {

class PlainDownloadTest : public support::DeviceTest {
 protected:
  // Whether it failed.
  bool Download(const std::string& path) {
    content._StartDownload(server.Url(path));
    RunUntil([&] { return content._GetDownloadComplete(); });
    EXPECT_EQ(content._GetDownloadProgress(), 1);
    return content._GetDownloadError();
  }

  support::WebServer server;
  ContentController& content = AddService<ContentController>();
};

TEST_F(PlainDownloadTest, SavesThePackageUnopenedAndKeepsItWhenALaterOneFails) {
  // One byte over 3 MB still counts as 3, so both size functions drop the fraction. A run of 'p'
  // is no archive, so saving it must not depend on unpacking.
  const std::string package(3 * kMegabyte + 1, 'p');
  server.Serve("/package.zip", {package});
  EXPECT_EQ(ContentController::GetFileSizeInMB(server.Url("/package.zip")), 3);
  EXPECT_EQ(ContentController::GetFileSizeInMB2(server.Url("/package.zip")), 3);
  EXPECT_FALSE(content._GetDownloadComplete());

  EXPECT_FALSE(Download("/package.zip"));
  const Path saved = device.DataFolder() / "content.zip";
  EXPECT_EQ(ReadFile(saved), package);

  // Nothing is served at this path.
  EXPECT_TRUE(Download("/missing.zip"));
  EXPECT_EQ(ReadFile(saved), package);
}

}  // namespace
}  // namespace guide
