#pragma once

#include "core/guide.h"

namespace guide {

// A visitor's request of the map whose end comes later, as Locate On Map's landing does. Every
// newer press that takes the map (follow-me, another Locate, a floor chosen, Back, a tab)
// overtakes it, so its landing can tell whether what it flew for is still wanted.
class MapRequest {
 public:
  // A new request, which overtakes every earlier one.
  static MapRequest Make() { return MapRequest(++newest_); }
  // A press that takes the map and leaves nothing to land.
  static void Overtake() { ++newest_; }

  bool IsNewest() const { return id_ == newest_; }

 private:
  explicit MapRequest(int id) : id_(id) {}

  static inline int& newest_ = SceneStatic(0);
  int id_;
};

}  // namespace guide
