#pragma once

#include <vector>

#include "model/guide_records.h"

namespace support {

// A panorama of 3600 × 300, as a map or a view of the grounds has, with a thumbnail of 720 × 60,
// written into the content on the device. The sample has no picture of that shape.
std::vector<guide::QvxImage> VeryWidePicture();

}  // namespace support
