/*
 * Makes the UI known to the engine in one call: four types go to the registry, and the templates
 * of the message indicator and the spotlight are added.
 */
#include "ui/install.h"

#include "engine/data/resources.h"
#include "ui/busy/indicator_with_message.h"
#include "ui/orientation/orientation_observer.h"
#include "ui/scene/scene.h"
#include "ui/themes/zt_theme.h"
#include "ui/transitions/gui_scene_spotlight.h"

namespace pinloop {

void InstallUi() {
    Registry::Add<Scene, IndicatorWithMessage, OrientationObserver, ZTThemeHelper>();
    Resources::AddTemplate(IndicatorWithMessage::kTemplateName, IndicatorWithMessage::BuildTemplate);
    GUISceneSpotlight::AddTemplates();
}

}  // namespace pinloop
