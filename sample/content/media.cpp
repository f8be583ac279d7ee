/*
 * Collects orders for pictures and spoken tracks, then makes the files together. An order only
 * records the work and returns its path within the folder; nothing is painted or spoken until
 * Make, which paints on several threads while the calling thread does the speech.
 */
#include "content/media.h"

#include <fmt/format.h>

#include <atomic>
#include <future>

#include "content/speech.h"

namespace sample {
namespace {

constexpr int kPicturePixels = 900;
constexpr int kThumbnailPixels = 320;
constexpr int kJpegQuality = 82;

Recipe ParseRecipe(const Json& json) {
  Recipe recipe{.style = json.at("style"),
                .shape = json.at("shape"),
                .features = json.value("with", std::set<std::string>()),
                .caption = json.value("caption", "")};
  for (const Json& color : json.value("colors", Json::array())) {
    recipe.colors.push_back(ParseColor(color));
  }
  return recipe;
}

std::string Excerpt(const Canvas& canvas, const Rect& part, int pixels) {
  Canvas excerpt(part, pixels);
  excerpt.Overlay(canvas);
  return excerpt.Jpeg(kJpegQuality);
}

}  // namespace

std::string Media::OrderPicture(int work_id, const Json& recipe, bool detail) {
  // Both pictures of a work get the same seed, and the 1 or 2 in the folder name keeps their files
  // apart.
  pictures_.push_back({fmt::format("images/{}-{}/picture.jpg", work_id, detail ? 2 : 1),
                       std::to_string(work_id), ParseRecipe(recipe), detail});
  return pictures_.back().path;
}

std::string Media::OrderTrack(int work_id, int number, const std::string& words) {
  tracks_.push_back({fmt::format("audio/{}-{}.mp3", work_id, number), words});
  return tracks_.back().path;
}

void Media::WritePicture(const std::filesystem::path& folder, const Picture& picture) {
  // A detail shows 0.55 of the width and half the height, so it is painted at double size: 0.55 *
  // 1800 is 990, still above the 900 asked for.
  const Canvas canvas =
      PaintPicture(picture.recipe, picture.seed, kPicturePixels * (picture.detail ? 2 : 1));
  const Rect whole = canvas.frame();
  const Rect part = picture.detail ? Rect{whole.At({0.2f, 0.2f}), whole.At({0.75f, 0.7f})} : whole;
  const std::filesystem::path file = folder / picture.path;
  WriteFile(file, Excerpt(canvas, part, kPicturePixels));
  WriteFile(file.parent_path() / "thumbnail.jpg", Excerpt(canvas, part, kThumbnailPixels));
}

void Media::Make(const std::filesystem::path& folder) const {
  // Declared before the futures so that it outlives them. If a track throws, their destructors
  // wait for the painters, which still use this counter.
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> painters;
  // hardware_concurrency may return 0, and one painter is needed even then.
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    painters.push_back(std::async(std::launch::async, [&] {
      // next++ is atomic, so each picture goes to exactly one painter.
      for (size_t job = next++; job < pictures_.size(); job = next++) {
        WritePicture(folder, pictures_[job]);
      }
    }));
  }
  for (const Track& track : tracks_) WriteMp3(folder / track.path, Speak(track.words));
  // get() passes on an exception thrown while painting.
  for (std::future<void>& painter : painters) painter.get();
}

}  // namespace sample
