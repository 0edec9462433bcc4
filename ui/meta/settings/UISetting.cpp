/*
 * Fills the settings popup from the stored records and carries out its controls. The three
 * switches and the quality slider go through UISettingControls, while the language and the
 * clipboard are handled here.
 */
#include "ui/meta/settings/UISetting.h"

#include <algorithm>
#include <string>

#include "data/files/AcountData.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "online/SdkManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISettingControls.h"
#include "ui/framework/UIText.h"
#include "ui/meta/settings/ContactSetting.h"

namespace game {

using Switch = UISettingControls::Switch;

void UISetting::SetPlayerInfo() {
    UISettingControls::ShowStored(*this);

    // Without a record the level shows as 0 and the need stays 0, which also keeps the fill below
    // from touching the null pointer.
    const PrefileData* record = PrefileData::GetIns();
    const int level = record ? record->Data().level() : 0;
    if (engine::Text* t = leveltext.Get()) t->SetText(std::to_string(level));
    // The same measure as the lobby header: experience against what this level needs.
    const int need = record ? record->NeedExp() : 0;
    // Experience 50 of a needed 200 gives 0.25. A need of 0 gives an empty bar instead of a
    // division by zero.
    const float fill = need > 0 ? static_cast<float>(record->Data().exp()) / static_cast<float>(need) : 0.0f;
    if (engine::UIImage* bar = expbar.Get()) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (engine::Text* t = playername.Get()) t->SetText(AcountData::GetIns().Data().acountname());
}

void UISetting::SetMusic() { UISettingControls::Flip(Switch::Music, musicopen.Get(), musicclose.Get()); }

void UISetting::SetSound() { UISettingControls::Flip(Switch::Sound, soundopen.Get(), soundclose.Get()); }

void UISetting::SetShake() { UISettingControls::Flip(Switch::Shake, shakeopen.Get(), shakeclose.Get()); }

void UISetting::SetPictureQuality() { UISettingControls::QualityFromSlider(*this); }

void UISetting::SetLang(int step) {
    // The languages are numbered 1 to 3. From 1 a step of -1 gives 0, which becomes 3; from 3 a
    // step of 1 gives 4, which becomes 1.
    int n = static_cast<int>(AcountData::GetIns().GetLang()) + step;
    if (n <= 0) n = 3;
    if (n >= 4) n = 1;
    // The new language must be set before the texts below are asked to set themselves again.
    TextData::GetIns().SetLang(static_cast<LangText>(n));
    if (engine::Transform* screens = transform().parent())
        for (UIText* text : screens->gameObject().GetComponentsInChildren<UIText>(true)) text->SetText();
    if (UIManager* ui = UIManager::Ins.Get()) ui->AddDefaultUI();
}

void UISetting::OnClipBoard() {
    SdkManager::GetIns().ClipBoard(ContactSetting::Get());
    if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(kTextCopied));
}

}  // namespace game
