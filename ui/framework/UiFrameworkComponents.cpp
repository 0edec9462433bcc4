/*
 * Ties the framework's component classes to the strings they are registered under, in one function
 * that has to run before anything asks the registry for one of these names. The icons are
 * installed in the same call.
 */
#include "ui/framework/UiFrameworkComponents.h"

#include "engine/object/ComponentRegistry.h"
#include "ui/framework/UIAddNumAnimation.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIDamageScreen.h"
#include "ui/framework/UIDestroyAction.h"
#include "ui/framework/UIEnergyLose.h"
#include "ui/framework/UIFps.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UILocalizationImage.h"
#include "ui/framework/UIMapItemText.h"
#include "ui/framework/UIPlaySoundMusic.h"
#include "ui/framework/UIPressEffect.h"
#include "ui/framework/UIPressScale.h"
#include "ui/framework/UISafeArea.h"
#include "ui/framework/UISkinTint.h"
#include "ui/framework/UIScreenFade.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UITextInfo.h"
#include "ui/framework/UITextTishi.h"
#include "ui/framework/UITop.h"

namespace game {

// Each string equals the class name, but the two are separate: renaming a class leaves its
// registered name alone, and changing a string breaks whatever still uses the old one. A new
// component needs its include above and a line here. The function keeps no state, so a second call
// repeats every step.
void RegisterUiFrameworkComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIAddNumAnimation>("UIAddNumAnimation");
    ComponentRegistry::Register<UIAnimation>("UIAnimation");
    ComponentRegistry::Register<UIDamageScreen>("UIDamageScreen");
    ComponentRegistry::Register<UIDestroyAction>("UIDestroyAction");
    ComponentRegistry::Register<UIEnergyLose>("UIEnergyLose");
    ComponentRegistry::Register<UIFps>("UIFps");
    ComponentRegistry::Register<UIItemBox>("UIItemBox");
    ComponentRegistry::Register<UILocalizationImage>("UILocalizationImage");
    ComponentRegistry::Register<UIMapItemText>("UIMapItemText");
    ComponentRegistry::Register<UIPlaySoundMusic>("UIPlaySoundMusic");
    ComponentRegistry::Register<UIPressEffect>("UIPressEffect");
    ComponentRegistry::Register<UIPressScale>("UIPressScale");
    ComponentRegistry::Register<UISafeArea>("UISafeArea");
    ComponentRegistry::Register<UIScreenFade>("UIScreenFade");
    ComponentRegistry::Register<UIText>("UIText");
    ComponentRegistry::Register<UITextInfo>("UITextInfo");
    ComponentRegistry::Register<UITextTishi>("UITextTishi");
    ComponentRegistry::Register<UITop>("UITop");
    ComponentRegistry::Register<UISkinTint>("UISkinTint");
    // Not a component: UIIcons supplies the pictures that UIWidgets::Button asks for by name.
    UIIcons::Install();
}

}  // namespace game
