/*
 * Serves one shared attribute source: the installed one, or a default instance while none is
 * installed.
 */
#include "combat/HeroAttributeSource.h"

#include "core/GameMain.h"

namespace game {
namespace {
std::shared_ptr<HeroAttributeSource>& installed() {
    static std::shared_ptr<HeroAttributeSource> s;
    return s;
}
}  // namespace

HeroAttributeSource& HeroAttributeSource::Get() {
    static HeroAttributeSource standIn;
    return installed() ? *installed() : standIn;
}

// Installing null brings the default instance back.
void HeroAttributeSource::Install(std::shared_ptr<HeroAttributeSource> source) { installed() = std::move(source); }

// Exists is tested first so that GetIns is not reached without a game root.
bool HeroAttributeSource::HasRun() const { return GameMain::Exists() && GameMain::GetIns().ChooseGameData != nullptr; }

}  // namespace game
