#pragma once
// The lobby screen, the default screen of the lobby scene: the header (player level and
// experience, gold, gems, energy with its refill count-down), the page scroller with its page
// buttons and their red points, the settings and buy-energy buttons, and the float that shows
// energy being spent when a level starts. It owns isRefresh and the counters' old values through
// which the reward fly-in counts the header up after a reward.
#include <memory>
#include <optional>

#include "EnergyDataConfig.pb.h"
#include "core/EventData.h"
#include "data/inventory/RedPointItem.h"
#include "data/transactions/DataAction.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UITemplate.h"

namespace game {

class ScrollPage;

class UIMain : public engine::Component {
public:
    static constexpr int kListenerPriority = 10;
    static constexpr int kRestoreFailedText = 17339;

    // --- Set by the template ---
    std::shared_ptr<const engine::AudioClip> bgmusic;
    engine::Ref<game::ScrollPage> ScrollPage;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::UIImage> expbar;
    engine::Ref<engine::Text> fullleveltext;
    engine::Ref<engine::Text> goldnum, gemnum, energynum, energytime;
    // The energy-spend float: made under energyloseParent; the copy carries a UIEnergyLose.
    UITemplate energylose;
    engine::Ref<engine::SceneObject> energyloseParent;
    engine::Ref<engine::RectTransform> goldpos, gempos, energypos, equippos;

    // --- State the reward screens read and write ---
    int oldgoldnum = 0, oldgemnum = 0, oldenergynum = 0;
    bool isRefresh = true;

    // --- Operations ---
    void SetInfo();
    void SetRedPoint();
    void ResetTime();
    void OnCurrencyChange(EventData& ev);
    void OnExpChange(EventData& ev);
    void OnEnergyRestore(DataAction& action);
    void OnClickSetting();
    void OnClickBuyPower();
    void EnergyLoseAnim(int losevalue);
    void OnPageChange(int) {}
    bool CountDownRunning() const;
    // The lobby's start-up tutorial checks: announcements first, the lessons once the lobby is on top.
    void CheckTutorial();

    // The lobby screen of the current scene's manager, or null.
    static UIMain* Current();
    // Freezes (false) or frees (true) the current lobby's header counters while a reward flies in;
    // nothing without a lobby.
    static void SetRefresh(bool on);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Task ShowTime();
    engine::Task WaitCheckTutorial();
    void SetHeaderLevel();
    void StopShowTime();

    std::optional<rec::EnergyData> m_energydata;
    engine::Ref<RedPointItem> m_equipredpointitem, m_taskredpointitem, m_talentredpointitem;
    bool m_IsCanResetEnery = false;
    engine::TaskHandle m_showTime;
};

}  // namespace game
