/*
 * Shows the energy skill and turns a click on it into a timed input pulse. SetSkill makes the
 * button visible, after which SetEnergy and SetPressState refresh the fill, count and tint.
 * OnClick raises two input values under the group, and the two input updates step the state
 * counter until the values are cleared, so the command system must keep calling both.
 */
#include "ui/run/UISkillBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/CommandName.h"
#include "core/GameMain.h"
#include "engine/assets/Image.h"

namespace game {
namespace {
// Clamps before scaling so the cast cannot wrap; 0.45 becomes 114.75 and rounds to 115.
uint8_t ColorByte(float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }
}  // namespace

void UISkillBar::Awake() {
    m_commandName = CommandName(Command);
    if (engine::Button* b = button.Get()) b->onClick().AddListener([this] { OnClick(); });
    // A maxcount of 1 also hides the count board.
    SetPressState(false, false, 0, 1);
    if (engine::Text* label = text.Get()) label->SetText("");
    if (engine::Text* label = iconLabel.Get()) label->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void UISkillBar::SetSkill(const std::string& skillname, std::shared_ptr<const engine::Image> skillicon, float energypct,
                          int maxcount) {
    gameObject().SetActive(true);
    if (engine::Text* label = text.Get()) label->SetText(skillname);
    ShowIcon(std::move(skillicon), skillname);
    SetEnergy(energypct, energypct, maxcount);
}

void UISkillBar::ShowIcon(std::shared_ptr<const engine::Image> skillicon, const std::string& skillname) {
    engine::UIImage* img = icon.Get();
    if (!img) return;
    // Only a real picture is kept. A fallback tile is set again, so its caption follows the new
    // skill's name.
    if (!skillicon && img->sprite() && !m_iconFallback) return;
    m_iconFallback = !skillicon;
    if (m_iconFallback) {
        // A one-pixel picture rather than a colour, so the press-state tint still dims the tile.
        static const auto tile = std::make_shared<const engine::Image>(engine::Image{
            1, 1, {ColorByte(kFallbackTile.r), ColorByte(kFallbackTile.g), ColorByte(kFallbackTile.b), 255}, "skillicon fallback"});
        skillicon = tile;
    }
    img->SetSprite(std::move(skillicon));
    if (engine::Text* label = iconLabel.Get()) {
        // A skill without a name text still gets a caption, so the tile never reads as blank.
        label->SetText(skillname.empty() ? kFallbackCaption : skillname);
        label->gameObject().SetActive(m_iconFallback);
    }
}

void UISkillBar::ShowCount(bool shown, float value) {
    // The number is written only while the board shows; 2.7 reads as 2.
    if (shown)
        if (engine::Text* label = cooldownNumber.Get())
            label->SetText(std::to_string(static_cast<long long>(std::floor(value))));
    if (engine::SceneObject* board = numboard.Get()) board->SetActive(shown);
}

void UISkillBar::SetEnergy(float energypct, float lastenergy, int maxcount) {
    // An energy of 2.3 fills the bar to 0.3, and a whole number leaves it empty.
    if (engine::UIImage* fill = bar.Get()) fill->SetFillAmount(std::fmod(energypct, 1.0f));
    ShowCount(maxcount >= 2, lastenergy);
}

void UISkillBar::SetPressState(bool canpress, bool iconlight, float energypct, int maxcount) {
    if (engine::Button* b = button.Get()) b->SetInteractable(canpress);
    if (engine::SceneObject* lit = light.Get()) lit->SetActive(canpress);
    // The hit area goes off with the button, so a disabled button does not catch taps.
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
    // A click waits here for the next input update, so the late updates do not count before one
    // full update has begun.
    if (state == 1) state = 2;
}

void UISkillBar::InputLateUpdate() {
    // After the clear the state stays at 5, so 0 is written again on each late update until a
    // click or ResetPressState changes it.
    if (state >= 2 && state <= 4)
        ++state;
    else if (state == 5)
        SetPulseValues(0);
}

}  // namespace game
