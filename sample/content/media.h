#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/styles.h"
#include "common/files.h"

namespace sample {

// The pictures and sound that the guide asks for while it is written, made afterwards in one go.
class Media {
 public:
  // Each of these gives the path that the guide names the file by.
  std::string OrderPicture(int work_id, const Json& recipe, bool detail);
  std::string OrderTrack(int work_id, int number, const std::string& words);

  void Make(const std::filesystem::path& folder) const;

 private:
  struct Picture {
    std::string path;
    std::string seed;
    Recipe recipe;
    bool detail;
  };
  struct Track {
    std::string path;
    std::string words;
  };

  static void WritePicture(const std::filesystem::path& folder, const Picture& picture);

  std::vector<Picture> pictures_;
  std::vector<Track> tracks_;
};

}  // namespace sample
