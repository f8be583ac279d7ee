#include "model/guide_labels.h"

namespace guide {

void AddMapLabels(const MobileInterface&, const GuideIndex&, Color) {}
void ClearMapLabels() {}

}  // namespace guide
