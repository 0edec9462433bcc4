#include "ui/run/UISkillBar.h"

#include <cmath>

#include "core/CommandName.h"
#include "core/GameMain.h"

namespace game {

void UISkillBar::Awake() {
    m_commandName = CommandName(Command);
    if (engine::Button* b = button.Get()) b->onClick().AddListener([this] { OnClick(); });
    SetPressState(false, false, 0, 1);
    if (engine::Text* label = text.Get()) label->SetText("");
    gameObject().SetActive(false);
}

void UISkillBar::SetSkill(const std::string& skillname, std::shared_ptr<const engine::Image> skillicon, float energypct,
                          int maxcount) {
    gameObject().SetActive(true);
    if (engine::Text* label = text.Get()) label->SetText(skillname);
    if (engine::UIImage* img = icon.Get(); img && skillicon) img->SetSprite(std::move(skillicon));
    SetEnergy(energypct, energypct, maxcount);
}

void UISkillBar::ShowCount(bool shown, float value) {
    if (shown)
        if (engine::Text* label = cooldownNumber.Get())
            label->SetText(std::to_string(static_cast<long long>(std::floor(value))));
    if (engine::SceneObject* board = numboard.Get()) board->SetActive(shown);
}

void UISkillBar::SetEnergy(float energypct, float lastenergy, int maxcount) {
    if (engine::UIImage* fill = bar.Get()) fill->SetFillAmount(std::fmod(energypct, 1.0f));
    ShowCount(maxcount >= 2, lastenergy);
}

void UISkillBar::SetPressState(bool canpress, bool iconlight, float energypct, int maxcount) {
    if (engine::Button* b = button.Get()) b->SetInteractable(canpress);
    if (engine::SceneObject* lit = light.Get()) lit->SetActive(canpress);
    if (auto* hit = gameObject().GetComponent<engine::Graphic>()) hit->SetRaycastTarget(canpress);
    if (engine::UIImage* img = icon.Get()) img->SetColor(iconlight ? engine::Color{1, 1, 1, 1} : kGrey);
    ShowCount(maxcount >= 2, energypct);
}

void UISkillBar::SetPulseValues(float v) {
    GameInputSystem& input = GameMain::GetIns().GetGameInputSystem();
    input.SetValue(Group, m_commandName, v);
    input.SetValue(Group, m_commandName + "up", v);
}

void UISkillBar::OnClick() {
    SetPulseValues(1);
    state = 1;
}

void UISkillBar::InputUpdate() {
    if (state == 1) state = 2;
}

void UISkillBar::InputLateUpdate() {
    if (state >= 2 && state <= 4)
        ++state;
    else if (state == 5)
        SetPulseValues(0);
}

}  // namespace game
