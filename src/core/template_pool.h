#pragma once

#include "core/guide.h"

namespace guide {

// Copies of a UI template made ahead of time, so that a long list fills without a stutter.
// Copies are never given back.
class TemplatePool {
 public:
  // The stock is the same whatever size is recommended.
  TemplatePool(Node& TO, Seconds cycleDuration, int recommendedPoolSize);
  TemplatePool(const TemplatePool&) = delete;
  ~TemplatePool();

  // The copy made last, or a new one when the stock has run out. It sleeps under the pool's
  // inactive holder until the caller gives it another parent.
  Node& Instantiate();
  void Update(Seconds DT) { TimeSinceLastInstance += DT; }

  Handle<Node> Template;
  std::vector<Handle<Node>> Pool;
  Handle<Node> PoolParent;
  int PoolSize;
  Seconds TimeSinceLastInstance = 0;
  Seconds TimePerInstance;
};

}  // namespace guide
