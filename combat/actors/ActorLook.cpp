/*
 * Turns an actor's faction and rank into a colour and a size and puts them on its model. For looks
 * both up in two constant tables, with the faction's colour overriding the rank's. Apply then goes
 * over the renderers twice, because one marked part anywhere decides how the whole model is
 * treated.
 */
#include "combat/actors/ActorLook.h"

#include <array>

#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

struct RankLook {
    MonsterPower rank;
    ActorLook::Look look;
};

// Hostile ranks: warm colours for the rank and file, purples and crimson for the strong.
constexpr std::array<RankLook, 6> kRanks{{
    {MonsterPower::Monster1, {{0.86f, 0.32f, 0.24f, 1}, 1.0f}},
    {MonsterPower::Monster2, {{0.95f, 0.58f, 0.18f, 1}, 1.05f}},
    {MonsterPower::Elite, {{0.62f, 0.32f, 0.9f, 1}, 1.2f}},
    {MonsterPower::Boss, {{0.72f, 0.1f, 0.16f, 1}, 1.55f}},
    {MonsterPower::BigBoss, {{0.36f, 0.08f, 0.42f, 1}, 1.85f}},
    {MonsterPower::Summon, {{0.95f, 0.72f, 0.5f, 1}, 0.75f}},
}};

struct FactionLook {
    EntityGroupType group;
    engine::Color paint;
};

constexpr std::array<FactionLook, 2> kFriendly{{
    {EntityGroupType::Player, {0.25f, 0.5f, 0.95f, 1}},
    {EntityGroupType::Npc, {0.3f, 0.78f, 0.45f, 1}},
}};

engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a}; }

}  // namespace

// A rank missing from the table gets the first row's look. Player and Npc replace only the paint,
// so a Player of rank Boss is blue but still 1.55 times the size.
ActorLook::Look ActorLook::For(EntityGroupType group, MonsterPower rank) {
    Look look = kRanks[0].look;
    for (const RankLook& r : kRanks)
        if (r.rank == rank) look = r.look;
    for (const FactionLook& f : kFriendly)
        if (f.group == group) look.paint = f.paint;
    return look;
}

void ActorLook::Apply(engine::SceneObject& model, EntityGroupType group, MonsterPower rank) {
    const Look look = For(group, rank);
    std::vector<engine::MeshRenderer*> renderers = model.GetComponentsInChildren<engine::MeshRenderer>(true);
    bool marked = false;
    for (engine::MeshRenderer* r : renderers) {
        const auto& m = r->sharedMaterial();
        marked = marked || (m && m->GetFloat(kPaintProperty) > 0);
    }
    for (engine::MeshRenderer* r : renderers) {
        const auto& shared = r->sharedMaterial();
        if (!shared) continue;
        const bool paint = marked ? shared->GetFloat(kPaintProperty) > 0 : shared->shader().empty();
        if (!paint) continue;
        const engine::Color own = shared->color();
        // An own red of 0.5 under Monster1's 0.86 becomes 0.43 on a marked part and 0.68 on a
        // blended one.
        r->material()->SetColor(marked ? Times(own, look.paint) : engine::Color::Lerp(own, look.paint, 0.5f));
    }
    if (look.scale != 1) model.transform().SetLocalScale(model.transform().localScale() * look.scale);
}

}  // namespace game
