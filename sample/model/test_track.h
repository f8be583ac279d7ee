#pragma once

#include "common/files.h"

namespace sample {

// A GPX file of a stroll along `legs`, each a floor and the points on its plan to pass through.
std::string EncodeTestTrack(const Json& legs);

}  // namespace sample
