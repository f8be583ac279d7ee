/*
 * Writes two flat PNGs of the same 12 to 1 shape into the device's content folder and answers a
 * picture record that names the larger one.
 */
#include "support/odd_pictures.h"

#include "content/content_store.h"
#include "support/test_files.h"

namespace support {

std::vector<guide::QvxImage> VeryWidePicture() {
  constexpr engine::Color kSlate{0.35f, 0.45f, 0.55f, 1};
  WriteFiles(guide::ContentStore::OnDevice().content(),
             {{"images/panorama/picture.png", PngOf(3600, 300, kSlate)},
              {"images/panorama/thumbnail.png", PngOf(720, 60, kSlate)}});
  guide::QvxImage picture;
  picture.image = "images/panorama/picture.png";
  return {picture};
}

}  // namespace support
