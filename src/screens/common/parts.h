#pragma once

#include "core/guide.h"
#include "model/guide_records.h"

namespace guide {

// Shows or hides the objects of these components.
inline void SetShown(std::initializer_list<Component*> parts, bool shown) {
  for (Component* part : parts) part->node().SetActive(shown);
}

// Who made the work, or else where it comes from.
inline const std::string& MakerLine(const QvxPointOfInterest& poi) {
  return poi.artist.empty() ? poi.origin : poi.artist;
}

// Destroys the objects of these components, and empties the list.
template <class T>
void DestroyAll(std::vector<Handle<T>>& parts) {
  for (const Handle<T>& part : std::exchange(parts, {})) {
    if (part) DestroyImmediate(&part->node());
  }
}

}  // namespace guide
