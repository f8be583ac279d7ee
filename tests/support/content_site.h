#pragma once

#include <fmt/format.h>

#include "support/test_files.h"
#include "support/web_server.h"

namespace support {

// A content service whose answers a test can break one by one.
class ContentSite : public WebServer {
 public:
  static constexpr char kRoot[] = "/api/v1";
  static constexpr char kSearch[] = "/api/v1/documents/search";
  static constexpr char kGuide[] = "/media/guide.json";

  ContentSite() { Serve(kRoot, {R"({"refs": [{"ref": "live", "isMasterRef": true}]})"}); }

  // The package, which holds the guide, is served as "/<name>.zip".
  void Publish(const std::string& name, const std::string& guide) {
    const std::string package = "/" + name + ".zip";
    Serve(package, {ZipOf({{"guide.json", guide}})});
    Serve(kGuide, {guide});
    PointTo(Url(package), Url(kGuide));
  }

  // The stream endpoint is the site's "/media/" unless it is given.
  void PointTo(const std::string& package, const std::string& guide,
               std::optional<std::string> stream = std::nullopt) {
    const auto field = [](const std::string& url) {
      return R"({"type": "StructuredText", "value": [{"spans": [], "text": ")" + url + "\"}]}";
    };
    Serve(kSearch,
          {fmt::format(R"({{"results": [{{"data": {{"content_pointer": {{
                      "endpoint": {}, "geo_endpoint": {}, "stream_endpoint": {}}}}}}}]}})",
                       field(package), field(guide), field(stream.value_or(Url("/media/"))))});
  }
};

}  // namespace support
