/*
 * Plays the chest's opening burst as a task: it waits, then makes the effect under its parent and
 * books its removal.
 */
#include "ui/meta/shop/BoxEffectPlay.h"

#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"

namespace game {

void BoxEffectPlay::PlayOpenBoxEff() { engine::Tasks::Start(*this, OpenBoxEff()); }

engine::Task BoxEffectPlay::OpenBoxEff() {
    co_await engine::WaitRealSeconds(openSoundTime);
    // Looked up after the wait, since the parent may be gone by then.
    engine::SceneObject* parent = effposition.Get();
    if (!parent || !boxeff) co_return;
    if (engine::SceneObject* eff = boxeff(&parent->transform())) {
        eff->SetActive(true);
        engine::Destroy(eff, kEffectRealSeconds);
    }
}

}  // namespace game
