#pragma once
// The run HUD's energy-skill button. It shows the skill (name, icon, the fill of the charge being
// built and the count of stored charges) and is an input source: a click holds the command's
// press and release values at 1 through four command updates, then clears them. The hero's
// energy component drives the display through the run's combat services.
#include <memory>
#include <string>

#include "core/InputSource.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {
struct Image;
}

namespace game {

class UISkillBar : public InputSource {
public:
    // Icon tint while the skill cannot be used.
    static inline const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    // Colour of the icon tile shown when the skill has no picture.
    static inline const engine::Color kFallbackTile{0.1f, 0.45f, 0.55f, 1};
    static inline const std::string kFallbackCaption = "SKILL";

    // --- Template fields (Group and Command come from InputSource) ---
    engine::Ref<engine::UIImage> bar;    // fill of the charge being built
    engine::Ref<engine::Text> text;      // skill name
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> iconLabel;        // names the skill on the icon while it has no picture
    engine::Ref<engine::SceneObject> light;     // shown while the skill can be used
    engine::Ref<engine::SceneObject> numboard;  // holds cooldownNumber
    engine::Ref<engine::Text> cooldownNumber;   // stored charges
    engine::Ref<engine::Button> button;         // on this object; its picture is the hit area

    // Activates the button. A null icon keeps a picture set before; with none, the icon becomes a
    // plain tile in the HUD's colours labelled with the skill's name.
    void SetSkill(const std::string& skillname, std::shared_ptr<const engine::Image> skillicon, float energypct,
                  int maxcount);
    // Fill = fractional part of energypct; the charge count (floor of lastenergy) only when
    // maxcount >= 2.
    void SetEnergy(float energypct, float lastenergy, int maxcount);
    void SetPressState(bool canpress, bool iconlight, float energypct, int maxcount);
    // Bound to the button: starts the press pulse (again, when one is running).
    void OnClick();

    // The pulse counter: 1 after a click, 2 after the next input update, 3..5 after each late
    // input update; the late update that finds 5 clears both values.
    int state = 0;

    void InputUpdate() override;
    void InputLateUpdate() override;
    void ResetPressState() override { state = 0; }

    // Takes the command name, dims the button and hides it until SetSkill.
    void Awake() override;

private:
    void ShowCount(bool shown, float value);
    void ShowIcon(std::shared_ptr<const engine::Image> skillicon, const std::string& skillname);
    void SetPulseValues(float v);

    std::string m_commandName;
    bool m_iconFallback = false;
};

}  // namespace game
