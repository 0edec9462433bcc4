#pragma once
// The device settings as the settings popup and the pause screen show and change them: the music,
// sound and screen-shake switches (each an on look and an off look; stored 0 on, 1 off) and the
// picture-quality slider with one caption per step. Every change is written to the account and
// settings record at once.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class UISettingControls {
public:
    enum class Switch { Music, Sound, Shake };
    // The chosen caption is white, the others this blue-grey.
    static inline const engine::Color kCaptionOff{113.0f / 255, 158.0f / 255, 173.0f / 255, 1};

    // The stored state of a switch.
    static int State(Switch which);
    // State 1 shows the off look and hides the on look; any other state the reverse.
    static void Show(engine::SceneObject* open, engine::SceneObject* close, int state);
    // Flips the looks (off when the on look was showing, else on), stores the new state, saves the
    // record and lets the sound service hear a music or sound change. Returns the new state.
    static int Flip(Switch which, engine::SceneObject* open, engine::SceneObject* close);
    // Colours the caption of index white and every other caption kCaptionOff.
    static void ColourCaptions(const std::vector<engine::Ref<engine::Text>>& captions, int index);
    // The engine's quality level, the stored quality (saved) and a queued quality change event.
    static void ApplyPictureQuality(int index);

    // For a screen with the fields musicopen .. shakeclose, qualitybtn and qualitytexts: the
    // switch looks and the slider (without a change of its own) from the stored settings.
    template <class Screen>
    static void ShowStored(Screen& screen) {
        Show(screen.musicopen.Get(), screen.musicclose.Get(), State(Switch::Music));
        Show(screen.soundopen.Get(), screen.soundclose.Get(), State(Switch::Sound));
        Show(screen.shakeopen.Get(), screen.shakeclose.Get(), State(Switch::Shake));
        const int quality = StoredQuality();
        if (engine::Slider* slider = screen.qualitybtn.Get()) slider->SetValueWithoutNotify(static_cast<float>(quality));
        ColourCaptions(screen.qualitytexts, quality);
    }
    // The slider's step becomes the picture quality: captions recoloured, then ApplyPictureQuality.
    template <class Screen>
    static void QualityFromSlider(Screen& screen) {
        engine::Slider* slider = screen.qualitybtn.Get();
        if (!slider) return;
        const int index = SliderStep(*slider);
        ColourCaptions(screen.qualitytexts, index);
        ApplyPictureQuality(index);
    }

private:
    static int StoredQuality();
    static int SliderStep(const engine::Slider& slider);
};

}  // namespace game
