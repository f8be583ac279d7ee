/*
 * Makes test data as strings of bytes and moves such strings to and from disk. The archive and the
 * picture are written as real files in a temporary folder and read back, while the WAV file is put
 * together in memory.
 */
#include "support/test_files.h"

#include <zip.h>

#include "engine/render/bitmap.h"

namespace support {
namespace {

using namespace engine;

template <class... Numbers>
std::string Bytes(Numbers... numbers) {
  // The type decides the width: an int16_t adds two bytes, an int four, in the machine's own
  // order. WAV wants them little-endian.
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

}  // namespace

std::string ZipOf(const Files& files) {
  // Zip keeps a Unix file mode in the upper 16 bits of the attributes; octal 120000 marks a
  // symbolic link.
  constexpr zip_uint32_t kLinkMode = 0120777u << 16;
  const TemporaryFolder folder;
  const Path path = folder.path() / "package.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : files) {
    const zip_int64_t index = zip_file_add(
        archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    if (name.ends_with("link")) {
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kLinkMode);
    }
  }
  // libzip reads the buffers here, so the strings in `files` must stay in place until this call.
  zip_close(archive);
  return ReadFile(path).value();
}

Files FilesIn(const Path& folder) {
  Files files;
  if (!PathExists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (IsFile(entry)) files[entry.path().lexically_relative(folder)] = ReadFile(entry).value();
  }
  return files;
}

void WriteFiles(const Path& folder, const Files& files) {
  for (const auto& [name, bytes] : files) {
    FileWriter file(folder / name);
    file.Write(bytes);
    file.Close();
  }
}

std::string PngOf(int width, int height, Color fill) {
  const TemporaryFolder folder;
  SavePng(Bitmap(width, height, fill), folder.path() / "picture.png");
  return ReadFile(folder.path() / "picture.png").value();
}

std::string RampWav(int seconds) {
  constexpr int32_t kRate = 8000;
  constexpr int16_t kPcm = 1, kChannels = 1, kSampleBytes = 2, kSampleBits = 16;
  const int32_t count = seconds * kRate, size = count * kSampleBytes;
  std::string wav =
      "RIFF" + Bytes(size + 36) + "WAVEfmt " +
      Bytes(16, kPcm, kChannels, kRate, kRate * kSampleBytes, kSampleBytes, kSampleBits) + "data" +
      Bytes(size);
  // Counting from 0 to just under `count` keeps the value below 32767: with one second, sample
  // 4000 of 8000 is 16383.
  for (int i = 0; i < count; ++i) wav += Bytes(static_cast<int16_t>(32767.0 * i / count));
  return wav;
}

}  // namespace support
