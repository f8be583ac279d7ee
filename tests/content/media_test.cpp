/*
 * Asks the content controller for pictures and sounds by path and checks which source answered,
 * and that an answer comes even when there is nothing to show. The fixture puts files into the
 * device's data folder and serves others under the same relative paths. The helpers pass a
 * callback, step the app until it has run, and reduce the answer to a width or a URL. The tests
 * then change the download flag, the current version or the requesting component to see how the
 * answer changes.
 */
#include "content/content_controller.h"
#include "support/device_test.h"
#include "support/test_files.h"
#include "support/web_server.h"

namespace guide {
namespace {

using support::PngOf;

// The width of a picture tells where it came from.
enum Width { kNone, kLocal, kLocalThumbnail, kStreamed, kStreamedThumbnail };

class MediaTest : public support::DeviceTest {
 protected:
  MediaTest() {
    support::WriteFiles(device.DataFolder(),
                        {{"content/works/a b.png", PngOf(kLocal, 1)},
                         {"content/works/thumbnail.png", PngOf(kLocalThumbnail, 1)},
                         {"content/works/a.wav", support::RampWav(1)},
                         {"content/broken", "no medium"},
                         {"private.png", PngOf(9, 1)},
                         {"private.wav", support::RampWav(1)}});
    server.Serve("/media/works/a b.png", {PngOf(kStreamed, 1)});
    server.Serve("/media/thumbnail.png", {PngOf(kStreamedThumbnail, 1)});
    server.Serve("/media/works/a.wav", {support::RampWav(1)});
    server.Serve("/media/error.png", {.body = PngOf(9, 1), .status = 500});
    server.Serve("/media/page.html", {"<html>"});
    ContentController::use_base_url = server.Url("/media/");
    content.curentContntVersion = {.stream_endpoint = ContentController::use_base_url};
  }

  // Clears the last answer first, or Answer() would return at once with the width of the picture
  // before. A null picture is stored as kNone, which is 0, while an empty optional means that no
  // answer has come yet.
  auto Keep() {
    width.reset();
    return [this](TexturePtr picture) { width = picture ? picture->width() : kNone; };
  }
  int Answer() {
    RunUntil([this] { return width.has_value(); });
    // The -1 equals no Width, so an answer that never came cannot pass for a null picture.
    return width.value_or(-1);
  }
  int Image(const std::string& path) {
    content.retrieveContentImage(nullptr, path, Keep(), 20);
    return Answer();
  }
  // The player's URL, or nothing.
  std::string Audio(const std::string& path) {
    // The optional tells "not answered" from "answered with null", which the pointer alone could
    // not.
    std::optional<MediaPlayerPtr> player;
    content.retrieveContentAudio(nullptr, path, [&](MediaPlayerPtr ready) { player = ready; });
    RunUntil([&] { return player.has_value(); });
    return player.value() ? device.audio().url : "";
  }

  support::WebServer server;
  ContentController& content = AddService<ContentController>();
  std::optional<int> width;
};

TEST_F(MediaTest, ComeFromTheDeviceUnlessADownloadIsRunning) {
  EXPECT_EQ(Image("works/a b.png"), kLocal);
  EXPECT_GT(Time::Frame(), 3);
  EXPECT_EQ(Audio("works/a.wav"),
            "file://" + device.DataFolder().string() + "/content/works/a.wav");
  // The files on the device stay in place, so this flag alone moves both requests to the server.
  ContentController::downloading_content = true;
  EXPECT_EQ(Image("works/a b.png"), kStreamed);
  EXPECT_EQ(Audio("works/a.wav"), server.Url("/media/works/a.wav"));
}

TEST_F(MediaTest, AThumbnailLiesBesideItsImage) {
  content.retrieveContentImageThumbnailInstant(nullptr, "works/a b.png", Keep());
  // Read without Answer(): the instant variant has to call back before it returns.
  EXPECT_EQ(width, kLocalThumbnail);
  // The thumbnail of "front.png" is "thumbnail.png" in the same folder, here the content root. The
  // device has none there, so it is streamed.
  content.retrieveContentImageThumbnail(nullptr, "front.png", Keep(), 16000);
  EXPECT_EQ(Answer(), kStreamedThumbnail);
}

TEST_F(MediaTest, WhatFailsOrLiesOutsideTheContentIsAnsweredWithNull) {
  const std::string data = device.DataFolder();
  // The private files are valid media and error.png carries a valid picture, so null can only come
  // from the path or the status being refused.
  for (const std::string& path : std::vector<std::string>{
           "", "works", "missing", "broken", "error.png", "page.html", "../private.png",
           "../private.wav", data + "/private.png", "file://" + data + "/private.wav"}) {
    EXPECT_EQ(Image(path), kNone) << path;
    EXPECT_EQ(Audio(path), "") << path;
  }
  EXPECT_EQ(device.live_player_count(), 0);
  EXPECT_EQ(log.Count("Cannot stream a picture: " + server.Url("/media/error.png") + ": HTTP 500"),
            1);
  EXPECT_EQ(log.Count("Cannot play " + server.Url("/media/error.png")), 1);
  // What could not be read, whether from the device or from the web.
  for (const std::string& medium :
       {"picture " + data + "/content/broken", "sound at file://" + data + "/content/broken",
        "picture at " + server.Url("/media/page.html"),
        "sound at " + server.Url("/media/page.html")}) {
    EXPECT_EQ(log.Count("Cannot read the " + medium + ":"), 1) << medium;
  }
  EXPECT_EQ(log.Count("Cannot fetch the sound: " + server.Url("/media/error.png") + ": HTTP 500"),
            1);

  // With no current version there is no endpoint to stream from, and null is given before the call
  // returns.
  content.curentContntVersion.reset();
  content.retrieveContentImage(nullptr, "thumbnail.png", Keep(), 16000);
  EXPECT_EQ(width, kNone);
}

TEST_F(MediaTest, AHiddenScreenGetsItsAnswerAndADestroyedOneDoesNot) {
  Component& screen = AddService<Component>();
  content.retrieveContentImage(&screen, "works/a b.png", Keep(), 20);
  screen.node().SetActive(false);
  EXPECT_EQ(Answer(), kLocal);

  content.retrieveContentImage(&screen, "works/a b.png", Keep(), 20);
  // Destroyed before any frame has run, so the answer is still outstanding. The second that
  // follows gives it time to arrive wrongly.
  DestroyImmediate(&screen.node());
  Run(1);
  EXPECT_EQ(width, std::nullopt);
}

}  // namespace
}  // namespace guide
