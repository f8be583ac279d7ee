#pragma once

#include "model/guide_records.h"

namespace guide {

// None, with a log line naming `source`, for a document that is malformed or has no root zone.
GuidePtr ParseGuide(std::string_view json, std::string_view source = {});

}  // namespace guide
