#pragma once

#include <map>
#include <stdexcept>

#include "core/app_specific_properties.h"
#include "engine/render/model_file.h"
#include "engine/storage/files.h"

namespace guide {

// A venue cannot be used. The message names the file, the node and what was expected.
struct VenueError : std::runtime_error {
  using runtime_error::runtime_error;
};

// A venue's folder, read into memory. docs/venue.md describes the files.
struct Venue {
  // Values that replace those of venue.json, by key.
  using Overrides = std::map<std::string, std::string>;

  static Venue Load(const Path& folder, const Overrides& overrides = {});

  Path ModelFile() const { return folder / "scene.glb"; }

  Path folder;
  std::string scene_name;
  VenueSettings settings;
  std::vector<ModelNode> model;
};

// Lets Resources find the pictures and texts in a venue's folder by their paths without ending.
void OfferVenueResources(const Path& folder);

}  // namespace guide
