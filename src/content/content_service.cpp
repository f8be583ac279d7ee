#include "content/content_service.h"

#include "core/app_specific_properties.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "model/json_reader.h"

namespace guide {

static void Read(const JsonValue& json, PrismicAPIRef& ref) {
  json.Field("id", ref.ID);
  json.Field("ref", ref.Ref);
  json.Field("label", ref.Label);
  json.Field("isMasterRef", ref.IsMasterRef);
}

static void Read(const JsonValue& json, PrismicAPIObject& root) { json.Field("refs", root.Refs); }

static void Read(const JsonValue& json, PrismicSlug& block) {
  json.Field("type", block.Type);
  json.Field("text", block.Text);
  json.Field("spans", block.Spans);
}

static void Read(const JsonValue& json, PrismicTypeValue& field) {
  json.Field("type", field.Type);
  json.Field("value", field.Value);
}

static void Read(const JsonValue& json, PrismicContentPointerData& pointer) {
  json.Field("endpoint", pointer.Endpoint);
  json.Field("stream_endpoint", pointer.Stream_Endpoint);
  json.Field("geo_endpoint", pointer.Geo_Endpoint);
}

static void Read(const JsonValue& json, PrismicContentPointerResult& data) {
  json.Field("content_pointer", data.ContentPointer);
}

static void Read(const JsonValue& json, PrismicContentInfo& document) {
  json.Field("slugs", document.Slugs);
  json.Field("data", document.Data);
}

static void Read(const JsonValue& json, PrismicContentPointer& search) {
  json.Field("results", search.Results);
}

namespace {

// Either answer is a few kilobytes; a service that sends more is broken.
constexpr int64_t kMostAnswerBytes = 4 * kMegabyte;

template <class Answer>
std::optional<Answer> AnswerOf(const WebRequest& request, std::string_view url,
                               std::string& reason) {
  if (request.failed()) {
    reason = "the content service failed: " + request.failure();
    return std::nullopt;
  }
  auto answer = ParseJson<Answer>(request.body(), "answer of the content service", url);
  if (!answer) reason = fmt::format("the content service's answer at {} does not read", url);
  return answer;
}

std::string SearchUrl(const std::vector<PrismicAPIRef>& refs) {
  const VenueSettings& venue = *AppSpecificProperties::Instance;
  // The last master wins, even one whose ref is empty.
  std::optional<std::string> master;
  for (const PrismicAPIRef& ref : refs) {
    if (ref.IsMasterRef) master = ref.Ref;
  }
  return fmt::format("{}/documents/search?ref={}#format=json", venue.content_api,
                     master.value_or(venue.default_ref));
}

Routine RequestPointer(std::string root_url, PrismicContentLoader::InfoCallback callback,
                       PrismicContentLoader::FailureCallback failed) {
  std::string reason;
  const WebRequest root_request(root_url, WebRequest::Method::kGet, kMostAnswerBytes);
  co_await root_request.Finished();
  const auto root = AnswerOf<PrismicAPIObject>(root_request, root_url, reason);
  if (!root) co_return failed(reason);
  if (!root->Refs) {
    co_return failed(fmt::format("the content service's root {} lists no \"refs\"", root_url));
  }

  const std::string search_url = SearchUrl(*root->Refs);
  const WebRequest search_request(search_url, WebRequest::Method::kGet, kMostAnswerBytes);
  co_await search_request.Finished();
  const auto search = AnswerOf<PrismicContentPointer>(search_request, search_url, reason);
  if (!search) co_return failed(reason);
  if (search->Results.empty()) {
    co_return failed(fmt::format("the content service's search {} has no \"results\"", search_url));
  }
  callback(search->Results.front());
}

}  // namespace

RoutineHandle PrismicContentLoader::LoadContentInfo(std::string BaseURL,
                                                    InfoCallback ContentCallback,
                                                    FailureCallback failed) {
  return StartRoutine(
      RequestPointer(std::move(BaseURL), std::move(ContentCallback), std::move(failed)));
}

}  // namespace guide
