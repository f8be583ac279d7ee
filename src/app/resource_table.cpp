/*
 * Enters the app's canvases, calendar, chime and font under fixed resource paths, after the marker
 * art and the label templates. Canvases, chime and font are handed over as functions, and each
 * path must match, letter for letter, the one a caller asks for.
 */
#include "app/resource_table.h"

#include "app/canvases.h"
#include "app/chime.h"
#include "core/guide.h"
#include "engine/scene/resources.h"
#include "engine/text/font.h"
#include "map/labels/label_templates.h"
#include "map/labels/marker_art.h"
#include "screens/calendar/calendar.h"

namespace guide {

void RegisterResources() {
  RegisterMarkerArt();
  RegisterLabelTemplates();
  Resources::RegisterTemplate("MobileUI/MainUICanvas", BuildMainCanvas);
  Resources::RegisterTemplate("MobileUI/OverlayUICanvas", BuildOverlayCanvas);
  Resources::RegisterTemplate(Tarvelon::Calendar::kResourcePath, Tarvelon::Calendar::BuildCalendar);
  Resources::Register<AudioClip>("Sounds/after_sound", MakeChime);
  Resources::Register<FontFace>("Fonts/SFUI/SF-UI-Text-Regular",
                                [] { return std::make_shared<FontFace>(FontFace::kRegular); });
}

}  // namespace guide
