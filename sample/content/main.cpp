// Makes the guide with its pictures and spoken tracks, and the package that holds them.

#include "common/generator_main.h"
#include "content/guide_writer.h"
#include "content/package.h"

namespace sample {
namespace {

void WriteContent(const std::filesystem::path& data, const std::filesystem::path& out) {
  const std::filesystem::path folder = out / "content";
  Media media;
  const Json guide = WriteGuide(data, media);
  std::filesystem::remove_all(folder);
  media.Make(folder);
  WriteFile(folder / "guide.json", guide.dump(1) + "\n");
  WritePackage(folder, out / "content.zip");
}

}  // namespace
}  // namespace sample

int main(int argc, char** argv) { return sample::RunGenerator(argc, argv, sample::WriteContent); }
