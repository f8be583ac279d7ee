/*
 * Runs the content loader against a scripted site and checks which search address it requests and
 * which reason it reports on failure. Each test sets the site's answers, calls Ask, and compares
 * the returned text or the site's request counts.
 */
#include "content/content_service.h"

#include "support/content_site.h"
#include "support/device_test.h"

namespace guide {
namespace {

using support::ContentSite;

class ContentServiceTest : public support::DeviceTest {
 protected:
  ContentServiceTest() {
    venue.content_api = site.Url(ContentSite::kRoot);
    venue.default_ref = "fallback";
    site.PointTo("the package", "the guide");
  }

  // The package's address, or "failed: " and the reason.
  std::string Ask() {
    // Both callbacks append, so a load that succeeded twice would return a longer text and fail
    // the equality checks.
    std::string answer;
    loader.LoadContentInfo(
        venue.content_api,
        [&](const PrismicContentInfo& info) {
          answer += info.Data.ContentPointer.Endpoint.FirstText();
        },
        [&](const std::string& reason) { answer += "failed: " + reason; });
    // The callbacks hold answer by reference, so the requests must end before it goes out of
    // scope.
    RunUntil([] { return !WebRequest::AnyUnderWay(); });
    return answer;
  }

  ContentSite site;
  PrismicContentLoader& loader = AddService<PrismicContentLoader>();
};

TEST_F(ContentServiceTest, SearchesUnderTheLastMasterRefOrTheDefault) {
  // Both a and b are flagged and the later one, b, wins; c comes last but carries no flag.
  site.Serve(ContentSite::kRoot, {R"({"refs": [{"ref": "a", "isMasterRef": true},
                                      {"ref": "b", "isMasterRef": true}, {"ref": "c"}]})"});
  EXPECT_EQ(Ask(), "the package");
  EXPECT_EQ(site.Requests("/api/v1/documents/search?ref=b"), 1);

  site.Serve(ContentSite::kRoot, {R"({"refs": []})"});
  EXPECT_EQ(Ask(), "the package");
  EXPECT_EQ(site.Requests("/api/v1/documents/search?ref=fallback"), 1);

  // A master ref is taken as it stands, also when it is empty.
  site.Serve(ContentSite::kRoot, {R"({"refs": [{"ref": "", "isMasterRef": true}]})"});
  Ask();
  EXPECT_EQ(site.Requests("/api/v1/documents/search?ref="), 1);
  // Counts add up over the test: still 1 here means that the empty ref did not fall back to the
  // default.
  EXPECT_EQ(site.Requests("/api/v1/documents/search?ref=fallback"), 1);
}

TEST_F(ContentServiceTest, NamesTheCauseOfEachFailureOnce) {
  const std::pair<ContentSite::Answer, const char*> roots[] = {
      {{R"({"refs": []})", 500}, "failed: the content service failed: http"},
      {{"{}"}, "lists no \"refs\""},
      {{"<html>"}, "/api/v1 does not read"},
      {{"", 404}, "HTTP 404"},
  };
  for (const auto& [root, cause] : roots) {
    site.Serve(ContentSite::kRoot, root);
    EXPECT_THAT(Ask(), testing::AllOf(testing::StartsWith("failed: "), testing::HasSubstr(cause)))
        << root.body;
  }
  // The loop leaves the root answering 404; it must work again before a search failure can show.
  site.Serve(ContentSite::kRoot, {R"({"refs": []})"});
  site.Serve(ContentSite::kSearch, {R"({"results": []})"});
  EXPECT_THAT(Ask(), testing::EndsWith("has no \"results\""));
}

}  // namespace
}  // namespace guide
