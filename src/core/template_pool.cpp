/*
 * Clones the template into a stock under a holder node on construction, then hands copies out from
 * the back of that stock and clones on demand once it is empty.
 */
#include "core/template_pool.h"

namespace guide {
namespace {

constexpr int kStock = 50;

}  // namespace

TemplatePool::TemplatePool(Node& TO, Seconds cycleDuration, int recommendedPoolSize)
    : Template(TO),
      PoolParent(CreateNode("NodeTemplatePool")),
      PoolSize(recommendedPoolSize),
      TimePerInstance(cycleDuration) {
  // Switched off before the cloning, so that no copy is made under an active parent.
  PoolParent->SetActive(false);
  for (int i = 0; i < kStock; ++i) Pool.emplace_back(Clone(TO, PoolParent));
}

TemplatePool::~TemplatePool() { Destroy(PoolParent); }

Node& TemplatePool::Instantiate() {
  if (Pool.empty()) return Clone(*Template, PoolParent);
  Node& copy = *Pool.back();
  Pool.pop_back();
  return copy;
}

}  // namespace guide
