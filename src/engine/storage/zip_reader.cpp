/*
 * Lists the entries through libzip on construction, then unpacks the one chosen by Open piece by
 * piece in Read. Open sets bytes_left_ to the declared size and Read counts it down.
 */
#include "engine/storage/zip_reader.h"

#include <zip.h>

#include <stdexcept>

namespace engine {

ZipReader::ZipReader(std::string_view bytes)
    : archive_(nullptr, zip_discard), open_(nullptr, zip_fclose) {
  // The library would take no bytes for a new, empty archive.
  if (bytes.empty()) throw std::runtime_error("the archive is empty");
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  if (!archive_) {
    // The archive takes over the source only when opening succeeds; otherwise it must be freed
    // here.
    zip_source_free(source);
    throw std::runtime_error("not a zip archive");
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive_.get(), i, 0, &stat) != 0) {
      throw std::runtime_error(zip_strerror(archive_.get()));
    }
    entries_.push_back({stat.name, stat.size});
  }
}

void ZipReader::Open(size_t index) {
  bytes_left_ = entries_.at(index).size;
  open_.reset(zip_fopen_index(archive_.get(), index, 0));
  if (!open_) throw std::runtime_error(zip_strerror(archive_.get()));
}

std::string_view ZipReader::Read(std::span<char> buffer) {
  const zip_int64_t result = zip_fread(open_.get(), buffer.data(), buffer.size());
  if (result < 0) throw std::runtime_error(zip_file_strerror(open_.get()));
  const size_t count = result;
  // With 10 declared bytes and a buffer of 4, reads give 4, 4, 2 and then 0. A zero before that
  // throws, so the buffer must not be empty.
  if (count > bytes_left_ || (count == 0 && bytes_left_ > 0)) {
    throw std::runtime_error("an entry is not of its declared size");
  }
  bytes_left_ -= count;
  return {buffer.data(), count};
}

}  // namespace engine
