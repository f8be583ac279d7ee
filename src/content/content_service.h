#pragma once

#include "core/guide.h"

// The content service keeps one document, the content pointer, which says where the venue's
// current content is.
namespace guide {

// A release of the repository.
struct PrismicAPIRef {
  std::string ID;
  std::string Ref;
  std::string Label;
  bool IsMasterRef = false;
};

// The answer of the API root.
struct PrismicAPIObject {
  std::optional<std::vector<PrismicAPIRef>> Refs;
};

// One block of rich text.
struct PrismicSlug {
  std::string Type;
  std::string Text;
  std::vector<std::string> Spans;
};

// A rich-text field.
struct PrismicTypeValue {
  std::string Type;
  std::vector<PrismicSlug> Value;

  // Empty without a block.
  std::string FirstText() const { return Value.empty() ? "" : Value.front().Text; }
};

// The package, the base of streamed media and the guide.
struct PrismicContentPointerData {
  PrismicTypeValue Endpoint;
  PrismicTypeValue Stream_Endpoint;
  PrismicTypeValue Geo_Endpoint;
};

// A document's fields.
struct PrismicContentPointerResult {
  PrismicContentPointerData ContentPointer;
};

// One document.
struct PrismicContentInfo {
  std::vector<std::string> Slugs;
  PrismicContentPointerResult Data;
};

// The answer of the document search.
struct PrismicContentPointer {
  std::vector<PrismicContentInfo> Results;
};

// Fetches the content pointer.
class PrismicContentLoader : public Component {
 public:
  using InfoCallback = std::function<void(const PrismicContentInfo&)>;
  // Says why no pointer came.
  using FailureCallback = std::function<void(const std::string& reason)>;

  static inline Handle<PrismicContentLoader> Instance;

  // One of the two callbacks is called, unless the service never answers: the caller keeps its
  // own time limit for that. Stopping the handle ends the requests, and then neither is called.
  RoutineHandle LoadContentInfo(
      std::string BaseURL, InfoCallback ContentCallback,
      FailureCallback failed = [](const std::string&) {});

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace guide
