#pragma once
// The settings popup of the lobby: the account name, the player level and experience, the music,
// sound and screen-shake switches, the picture quality, the interface language and the contact
// number. Every change is written to the account and settings record at once and takes effect
// at once; a language change re-texts every open screen and rebuilds the lobby under the popup.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UISetting : public UIBase {
public:
    static constexpr UIType uitype = UIType::UISetting;
    static constexpr int kTextCopied = 17297;

    // --- Template ---
    engine::Ref<engine::Text> playername;
    engine::Ref<engine::Text> leveltext;
    engine::Ref<engine::UIImage> expbar;  // filled
    engine::Ref<engine::SceneObject> musicopen, musicclose, soundopen, soundclose, shakeopen, shakeclose;
    engine::Ref<engine::Slider> qualitybtn;                // whole steps 0..3
    std::vector<engine::Ref<engine::Text>> qualitytexts;  // one caption per step

    // Shows the stored settings and the player's name, level and experience.
    void SetPlayerInfo();

    // --- Controls ---
    void SetMusic();
    void SetSound();
    // Stores the switch only; the camera reads it at its next shake.
    void SetShake();
    void SetPictureQuality();
    // Steps through en, cn, tw (both ways, wrapping).
    void SetLang(int step);
    void OnClipBoard();
    void CloseUI() { OnUIClose(); }

    void Awake() override { SetPlayerInfo(); }
};

}  // namespace game
