#include "combat/hud/DamageText.h"

#include <cmath>

#include "combat/base/CombatRandom.h"
#include "combat/base/CombatRun.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

std::string RoundedUp(float v) { return std::to_string(static_cast<long long>(std::ceil(v))); }
}  // namespace

void DamageText::Awake() {
    if (!textpro) textpro = gameObject().GetComponentInChildren<engine::Text>(true);
}

void DamageText::Show(const std::string& text, engine::Color color, std::string state) {
    if (engine::Text* t = textpro.Get()) {
        t->SetText(text);
        t->SetColor(color);
    }
    m_state = std::move(state);
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->Play(m_state);
}

void DamageText::SetData(engine::Vector3 pos, const DamageData& damage) {
    m_startPos = pos;
    m_state.clear();
    if (engine::Text* t = textpro.Get()) t->SetText("");
    switch (damage.resultType) {
        case DamageResultType::Normal:
            Show(RoundedUp(damage.value), kWhite, "Normal" + std::to_string(CombatRandom::RangeInt(0, kNormalStates)));
            break;
        case DamageResultType::Crit: Show(RoundedUp(damage.value), kYellow, "Crit"); break;
        case DamageResultType::Miss: Show(CombatRun::Get().Text(kMissTextId), kWhite, "Normal0"); break;
        case DamageResultType::AddLife: Show("+" + RoundedUp(damage.value), kGreen, "Normal0"); break;
        default: break;
    }
    SetTextPos();
}

void DamageText::SetTextPos() {
    engine::Text* t = textpro.Get();
    engine::RectTransform* rect = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Transform* parent = rect ? rect->transform().parent() : nullptr;
    if (!parent) return;
    if (auto p = CombatRun::Get().WorldToHudPoint(m_startPos, *parent)) rect->SetAnchoredPosition(*p);
}

}  // namespace game
