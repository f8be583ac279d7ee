#pragma once

#include <map>
#include <string>

#include "engine/scene/math.h"
#include "engine/storage/files.h"

namespace support {

// Contents by relative path.
using Files = std::map<std::string, std::string>;

// An uncompressed archive, so that a test can damage it in a known place. A name that ends in "/"
// is a folder, and one that ends in "link" a symbolic link.
std::string ZipOf(const Files& files);
// Every file at any depth.
Files FilesIn(const engine::Path& folder);
void WriteFiles(const engine::Path& folder, const Files& files);

std::string PngOf(int width, int height, engine::Color fill = engine::kWhite);
// A mono WAV file whose samples rise evenly from 0 to 1, so that a sample tells its position.
std::string RampWav(int seconds);

}  // namespace support
