/*
 * Packs a folder into a zip file with sorted names and one fixed time for its entries, so neither
 * the order of the listing nor the clock shows in the result.
 */
#include "content/package.h"

#include <zip.h>

#include <memory>
#include <set>
#include <stdexcept>

namespace sample {
namespace {

namespace fs = std::filesystem;

constexpr time_t kEntryTime = 1767268800;  // any fixed day

zip_int64_t AddEntry(zip_t* zip, const fs::path& path, const std::string& name) {
  if (fs::is_directory(path)) return zip_dir_add(zip, name.c_str(), ZIP_FL_ENC_UTF_8);
  zip_source_t* source = zip_source_file(zip, path.c_str(), 0, 0);
  const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  // The archive owns the source once zip_file_add succeeds, so it is freed here only on failure.
  if (index < 0) zip_source_free(source);
  return index;
}

}  // namespace

void WritePackage(const fs::path& folder, const fs::path& zip_file) {
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open(zip_file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!zip) throw std::runtime_error("cannot write " + zip_file.string());
  const auto failure = [&] {
    return std::runtime_error(zip_file.string() + ": " + zip_strerror(zip.get()));
  };
  // A directory iterator has no set order; the set sorts the paths, which also puts a folder
  // before its contents.
  for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
    const zip_int64_t index = AddEntry(zip.get(), path, path.lexically_relative(folder));
    if (index < 0) throw failure();
    zip_file_set_mtime(zip.get(), index, kEntryTime, 0);
  }
  // libzip reads the files only now, so they must still exist. If closing fails, the archive stays
  // open and zip_discard frees it.
  if (zip_close(zip.get()) != 0) throw failure();
  static_cast<void>(zip.release());  // closing freed it
}

}  // namespace sample
