#pragma once

#include "content/content_controller.h"
#include "device/system_manager.h"
#include "device/system_permissions_manager.h"
#include "engine/scene/resources.h"
#include "engine/widgets/inspect.h"
#include "support/content_site.h"
#include "support/device_test.h"
#include "ui/canvas_controller.h"
#include "ui/dialogs.h"
#include "ui/kit/kit.h"

namespace support {

// What a content check needs: its services, a site, an open gate, and the two canvases' templates
// with nothing on them but the shared dialogs.
class ContentTest : public DeviceTest {
 protected:
  ContentTest() {
    using namespace guide;
    venue.content_api = site.Url(ContentSite::kRoot);
    AddService<SystemManager>();
    AddService<PrismicContentLoader>();
    AddService<SystemPermissionsManager>().SafeToStartDL = true;
    Resources::RegisterTemplate("MobileUI/MainUICanvas",
                                [](Node& root) { AsCanvas(root, 0).With<CanvasController>(); });
    Resources::RegisterTemplate("MobileUI/OverlayUICanvas", [](Node& root) {
      BuildSharedDialogs(UIScreenManager::AddPanel(AsCanvas(root, 1).node(), "DialogPanel", true));
    });
  }

  static std::vector<std::string> TextsShown() {
    std::vector<std::string> texts;
    for (const engine::Sighting& text : engine::TextsOnScreen()) texts.push_back(text.name);
    return texts;
  }

  ContentSite site;
};

}  // namespace support
