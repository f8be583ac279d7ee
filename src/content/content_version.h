#pragma once

#include <optional>
#include <string>

namespace guide {

// Which package the stored content came from. Only `endpoint` is compared.
struct ContntVersion {
  std::optional<std::string> name;
  int id = 0;
  std::optional<std::string> kiosk_content;
  std::optional<std::string> endpoint;
  std::optional<std::string> geo_endpoint;
  std::optional<std::string> stream_endpoint;
  std::optional<std::string> onsite_host;
  bool use_onsite_host = false;
  int guide_download_size_mb = 0;

  bool operator==(const ContntVersion&) const = default;
};

// In MS-NRBF.
std::string EncodeVersion(const ContntVersion& version);
std::optional<ContntVersion> DecodeVersion(std::string_view bytes);

}  // namespace guide
