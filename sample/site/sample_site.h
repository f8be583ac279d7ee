#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sample {

// The sample venue's web site, served on 127.0.0.1 from a thread for as long as this lives: the
// content service, the guide with its package and media, and the two feeds.
class SampleSite {
 public:
  // `sample_dir` is where the build left the sample. A port that is 0 or taken gives a free one.
  explicit SampleSite(std::filesystem::path sample_dir, int preferred_port = 0);
  ~SampleSite();

  int port() const;
  // "http://127.0.0.1:PORT", under which the feeds lie.
  std::string base_url() const;
  // The root of the content service.
  std::string content_api() const;
  // How often the package has been fetched to its end. Asking for its size does not count.
  int package_downloads() const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace sample
