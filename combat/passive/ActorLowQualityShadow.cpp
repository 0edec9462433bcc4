/*
 * Keeps the engine quality level and an actor's simple shadow in step with the stored picture
 * setting. Awake finds the shadow, subscribes to the change event and applies the setting once;
 * later events run the same ResetPictureQuality. The setting comes from one source shared by all
 * instances, and installing a new source applies nothing until the next reset.
 */
#include "combat/passive/ActorLowQualityShadow.h"

#include "core/GameEvent.h"
#include "core/GameEventSystem.h"
#include "core/GameMain.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {
constexpr const char* kShadowName = "shadow";

ActorLowQualityShadow::QualitySource& Source() {
    // Built on first use, so a source can be installed before any instance exists.
    static ActorLowQualityShadow::QualitySource s;
    return s;
}
}  // namespace

void ActorLowQualityShadow::SetQualitySource(QualitySource source) { Source() = std::move(source); }

int ActorLowQualityShadow::QualityLevelOf(int setting) {
    switch (setting) {
        case -2: return 0;
        case -1: return 1;
        case 1: return 3;
        default: return 2;
    }
}

void ActorLowQualityShadow::Awake() {
    // Templates name the shadow object "shadow" below the actor.
    if (!shadow)
        if (engine::Transform* t = transform().Find(kShadowName)) shadow = &t->gameObject();
    // The listener captures a Ref instead of a bare this and tests it before use, so a call that
    // finds the component gone does nothing.
    engine::Ref<ActorLowQualityShadow> self(this);
    GameMain::GetIns().GetGameEventSystem().AddListener(
        GameEvent::PictureQualityChange, &gameObject(),
        [self](EventData&) {
            if (ActorLowQualityShadow* s = self.Get()) s->ResetPictureQuality();
        },
        kListenPriority);
    ResetPictureQuality();
}

void ActorLowQualityShadow::OnDestroy() {
    // At shutdown the game main may already be gone, and then there is no event system to leave.
    if (GameMain::Exists()) GameMain::GetIns().GetGameEventSystem().RemoveListener(GameEvent::PictureQualityChange, &gameObject());
}

void ActorLowQualityShadow::ResetPictureQuality() {
    const int setting = Source() ? Source()() : 0;
    engine::Platform::SetQualityLevel(QualityLevelOf(setting));
    if (engine::SceneObject* s = shadow.Get()) s->SetActive(setting == kLowQuality);
}

}  // namespace game
