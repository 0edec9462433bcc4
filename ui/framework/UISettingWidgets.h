#pragma once
// Building blocks of the popup templates in code: a dimmed backdrop with a panel, localised labels
// and buttons, the on/off switch with its two looks and the four-step picture-quality slider with
// its captions. Every label is white on a dark or coloured ground so it reads; every localised
// label carries a UIText, so a language change re-texts it.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/UISkin.h"

namespace game {

class UISettingWidgets {
public:
    // The popups wear the shared skin; these name its colours by their use here.
    static inline const engine::Color kPanel = UISkin::kPanel;
    static inline const engine::Color kBoard = UISkin::kBackground;
    static inline const engine::Color kPrimary = UISkin::kCardLight;
    static inline const engine::Color kDanger = UISkin::kDanger;
    static inline const engine::Color kNeutral = UISkin::kMuted;
    static inline const engine::Color kOn = UISkin::kGood;

    // Text ids of the shared captions.
    static constexpr int kTextMusic = 43603;
    static constexpr int kTextSound = 43604;
    static constexpr int kTextShake = 43605;
    static constexpr int kTextOn = 43611;
    static constexpr int kTextOff = 43612;
    static constexpr int kTextQuality = 43606;
    static constexpr int kTextQualitySteps[4] = {43607, 43608, 43609, 43610};

    // A call of a screen operation for a control, made only while the screen lives.
    template <class Screen>
    static std::function<void()> Call(Screen& screen, void (Screen::*fn)()) {
        engine::Ref<Screen> ref(&screen);
        return [ref, fn] {
            if (Screen* s = ref.Get()) (s->*fn)();
        };
    }

    // A full-screen dimmer that takes every touch, and a centred panel of the size on it; returns
    // the panel.
    static engine::SceneObject* Popup(engine::Transform& root, engine::Vector2 size);
    // A rectangle at pos (from the parent's centre).
    static engine::SceneObject* Child(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                      engine::Vector2 size);
    // A white label; a textid above 0 makes it localised.
    static engine::Text& Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                               engine::Vector2 size, int fontSize, int textid = 0);
    // A coloured button with a centred localised caption (none for textid 0); onClick (when given)
    // runs on a tap.
    static engine::Button& AddButton(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                     engine::Vector2 size, engine::Color colour, int textid,
                                     std::function<void()> onClick);

    struct SwitchLooks {
        engine::SceneObject* open = nullptr;   // green "ON"
        engine::SceneObject* close = nullptr;  // grey "OFF"
    };
    // A row with a caption on the left and a switch button named name on the right that runs
    // onClick; the looks are its children.
    static SwitchLooks AddSwitch(engine::Transform& parent, const std::string& name, engine::Vector2 pos, int textid,
                                 std::function<void()> onClick);
    // The caption, a slider of whole steps 0..3 named name and one caption per step below it
    // (appended to captions in step order); onChanged runs when the value changes.
    static engine::Slider& AddQualitySlider(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                                            std::vector<engine::Ref<engine::Text>>& captions,
                                            std::function<void()> onChanged);

    // The music, sound and shake switches from top down, then the quality slider, wired to a
    // screen with the fields musicopen .. shakeclose, qualitybtn and qualitytexts and the
    // operations SetMusic, SetSound, SetShake and SetPictureQuality. The controls are named
    // prefix + "MusicToggle", "SoundToggle", "ShakeToggle" and "QualitySlider".
    template <class Screen>
    static void AddSettingControls(engine::Transform& panel, Screen& screen, const std::string& prefix, float top) {
        SwitchLooks music = AddSwitch(panel, prefix + "MusicToggle", {0, top}, kTextMusic, Call(screen, &Screen::SetMusic));
        SwitchLooks sound =
            AddSwitch(panel, prefix + "SoundToggle", {0, top - 90}, kTextSound, Call(screen, &Screen::SetSound));
        SwitchLooks shake =
            AddSwitch(panel, prefix + "ShakeToggle", {0, top - 180}, kTextShake, Call(screen, &Screen::SetShake));
        screen.musicopen = music.open;
        screen.musicclose = music.close;
        screen.soundopen = sound.open;
        screen.soundclose = sound.close;
        screen.shakeopen = shake.open;
        screen.shakeclose = shake.close;
        screen.qualitybtn = &AddQualitySlider(panel, prefix + "QualitySlider", {0, top - 320}, screen.qualitytexts,
                                              Call(screen, &Screen::SetPictureQuality));
    }
};

}  // namespace game
