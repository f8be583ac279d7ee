/*
 * Checks how references resolve against a base URL, then runs web requests against a test server.
 * The tests either run frames until a request is done or block on it with a limit. A failure is
 * read from the request's error text or its failed flag.
 */
#include "engine/net/url.h"
#include "support/device_test.h"
#include "support/web_server.h"

namespace engine {
namespace {

using support::WebServer;
using testing::HasSubstr;

// Surplus "../" steps stop at the root. An existing %20 is kept, while a bare % becomes %25.
// Brackets are escaped in a path but stay around an IPv6 host. A base without a scheme resolves
// nothing.
TEST(Url, ResolvesReferences) {
  const std::pair<const char*, const char*> cases[] = {
      {"works/1.jpg", "http://a/b/works/1.jpg"},
      {"../../../g", "http://a/g"},
      {"/g", "http://a/g"},
      {"//c/g", "http://c/g"},
      {"", "http://a/b/c?q"},
      {"#s", "http://a/b/c?q#s"},
      {"//[::1]/x", "http://[0000:0000:0000:0000:0000:0000:0000:0001]/x"},
      {"café au lait%20[2] 100%.jpg", "http://a/b/caf%C3%A9%20au%20lait%20%5B2%5D%20100%25.jpg"},
  };
  for (const auto& [reference, resolved] : cases) {
    EXPECT_EQ(ResolveUrl("http://a/b/c?q", reference), resolved);
  }
  EXPECT_EQ(ResolveUrl("b/c", "g"), std::nullopt);
}

class WebRequestTest : public support::DeviceTest {
 protected:
  std::string ErrorOf(const std::string& url) {
    const WebRequest request(url);
    RunUntil([&] { return request.done(); });
    return request.error();
  }

  WebServer server;
};

TEST_F(WebRequestTest, FollowsARedirectAndReceivesALargeBody) {
  const std::string body(3'000'000, 'x');
  server.Serve("/old", {.redirect = "/new place"});
  server.Serve("/new place", {body});
  const WebRequest request(server.Url("/old"));
  RunUntil([&] { return request.done(); });
  EXPECT_EQ(request.error(), "");
  // Compared inside EXPECT_TRUE so that a mismatch does not print three million characters.
  EXPECT_TRUE(request.body() == body);
  EXPECT_EQ(request.content_length(), body.size());
}

TEST_F(WebRequestTest, FailsOnAnythingButAWholeAnswerFromTheWeb) {
  // Three bytes arrive where ten were declared, so the body counts as cut short.
  server.Serve("/short", {.body = "abc", .declared_length = 10});
  server.Serve("/to-file", {.redirect = "file:///etc/hostname"});
  server.Serve("/loop", {.redirect = "/loop"});
  for (const std::string& url :
       {server.Url("/missing"), server.Url("/short"), server.Url("/to-file"), server.Url("/loop"),
        std::string("file:///etc/hostname"), std::string("guide.json")}) {
    EXPECT_NE(ErrorOf(url), "") << url;
  }
}

TEST_F(WebRequestTest, RefusesAnUntrustedCertificate) {
  WebServer untrusted(WebServer::Security::kSelfSigned);
  untrusted.Serve("/", {"secret"});
  EXPECT_THAT(ErrorOf(untrusted.Url("/")), HasSubstr("certificate"));
  // The connection is refused before any request is sent, so the server has seen none.
  EXPECT_EQ(untrusted.Requests("/"), 0);
}

TEST_F(WebRequestTest, AHangingRequestEndsWithItsOwnerItsLimitOrTheNetwork) {
  server.Serve("/", {.body = "half", .declared_length = 8, .hangs = true});
  {
    // Four of the eight declared bytes arrive, which holds progress at 0.5. Leaving the block
    // destroys the request and must end the transfer.
    const WebRequest abandoned(server.Url("/"));
    RunUntil([&] { return abandoned.progress() == 0.5f; });
    EXPECT_TRUE(WebRequest::AnyUnderWay());
  }
  EXPECT_FALSE(WebRequest::AnyUnderWay());

  // Headers alone complete this request, although the body would hang.
  WebRequest headers(server.Url("/"), WebRequest::Method::kGetHeaders);
  headers.BlockUntilFinished(30);
  EXPECT_EQ(headers.error(), "");
  EXPECT_EQ(headers.content_length(), 8);

  WebRequest limited(server.Url("/"));
  limited.BlockUntilFinished(0.02f);
  EXPECT_TRUE(limited.failed());

  const WebRequest cut_off(server.Url("/"));
  device.network = false;
  Frames(1);
  EXPECT_TRUE(cut_off.failed());
}

}  // namespace
}  // namespace engine
