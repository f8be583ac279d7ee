#include "app/resource_table.h"

#include "app/chime.h"
#include "core/guide.h"
#include "engine/scene/resources.h"

namespace guide {

void RegisterResources() { Resources::Register<AudioClip>("Sounds/after_sound", MakeChime); }

}  // namespace guide
