/*
 * Reads and changes the account's settings for on-screen controls. A change is written to the
 * account data and saved before the sound service or the event system is told, since neither is
 * handed the new value.
 */
#include "ui/framework/UISettingControls.h"

#include <cmath>
#include <memory>

#include "core/GameMain.h"
#include "core/GameSound.h"
#include "data/files/AcountData.h"
#include "data/record/PictureQualityChangeEvent.h"
#include "engine/platform/Platform.h"

namespace game {

int UISettingControls::State(Switch which) {
    const rec::AcountData& data = AcountData::GetIns().Data();
    switch (which) {
        case Switch::Music: return data.musicstate();
        case Switch::Sound: return data.soundstate();
        case Switch::Shake: return data.shakestate();
    }
    // A value outside the three cases reads as 0.
    return 0;
}

void UISettingControls::Show(engine::SceneObject* open, engine::SceneObject* close, int state) {
    // State 1 shows close and hides open; any other value does the reverse. Either object may be
    // null.
    if (open) open->SetActive(state != 1);
    if (close) close->SetActive(state == 1);
}

int UISettingControls::Flip(Switch which, engine::SceneObject* open, engine::SceneObject* close) {
    // The visible object decides, not the stored value: an active open gives 1, an inactive or
    // null one gives 0. Read it before Show, which changes what is active.
    const int state = open && open->activeSelf() ? 1 : 0;
    Show(open, close, state);
    AcountData& acount = AcountData::GetIns();
    switch (which) {
        case Switch::Music: acount.Data().set_musicstate(state); break;
        case Switch::Sound: acount.Data().set_soundstate(state); break;
        case Switch::Shake: acount.Data().set_shakestate(state); break;
    }
    acount.SaveAcount();
    // Music and sound need a call to take effect; shake is only stored.
    if (which == Switch::Music) GameSound::GetIns().SetMusicState();
    if (which == Switch::Sound) GameSound::GetIns().SetSoundState();
    return state;
}

void UISettingControls::ColourCaptions(const std::vector<engine::Ref<engine::Text>>& captions, int index) {
    // An index that matches no caption, such as -1, gives all of them kCaptionOff.
    for (size_t i = 0; i < captions.size(); ++i)
        if (engine::Text* caption = captions[i].Get())
            caption->SetColor(static_cast<int>(i) == index ? engine::Color{1, 1, 1, 1} : kCaptionOff);
}

void UISettingControls::ApplyPictureQuality(int index) {
    engine::Platform::SetQualityLevel(index);
    AcountData& acount = AcountData::GetIns();
    acount.SetPictureQuality(index);
    acount.SaveAcount();
    // The event carries no index, so the quality has to be stored by this point.
    GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<PictureQualityChangeEvent>());
}

int UISettingControls::StoredQuality() { return AcountData::GetIns().GetPictureQuality(); }

// Rounds to the nearest step, halves away from zero: 1.4 gives 1 and 1.5 gives 2, where a plain
// cast would cut 1.99 to 1.
int UISettingControls::SliderStep(const engine::Slider& slider) { return static_cast<int>(std::lround(slider.value())); }

}  // namespace game
