#pragma once
// The run HUD, the default screen of every level scene: run level and its experience bar, map
// number and best map, the tip cards, the energy-skill button, the remaining-monster counter and
// the pause button. The shown experience chases the run's values at one level's worth per second
// of game time, so a large gain counts up over several frames. Lives as long as the level scene.
#include <any>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GameLevelData.pb.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/IHudTips.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UILastMonster;
class UISkillBar;
class UiTipItem;

class UIGamePlay : public UIBase, public IHudTips {
public:
    static constexpr int kTextLevel = 16000;     // "%s": run level
    static constexpr int kTextBest = 16001;      // "%s": best map
    static constexpr int kTextMap = 16002;       // "%s": map number, "%a": maps in the chapter
    static constexpr int kTextMaxLevel = 11024;  // the bar is full at the end of the table
    static constexpr int kTextTipLevel = 17225;
    static constexpr int kTextTipGot = 17226;
    static constexpr int kListenerPriority = 10;
    static constexpr int kTipCards = 3;

    // --- Template fields ---
    engine::Ref<engine::Text> playerlv, maplevelinfor, bestlevelinfor, tutorialtext;
    engine::Ref<engine::RectTransform> expbar;   // its width shows the experience
    engine::Ref<engine::RectTransform> movejoy;  // the joystick area (the movement lesson points at it)
    engine::Ref<UILastMonster> lastmonsternum;
    engine::Ref<engine::SceneObject> tipboard;   // parent of the tip cards
    UITemplate tipitem;                          // builds one tip card (carries a UiTipItem)
    engine::Ref<UISkillBar> skillBar;
    float spacetime = 1.0f;                      // game seconds between two tips

    // --- Interface ---
    void AddTip(const std::any& obj, TipType type) override;
    // Redraws the labels and the bar from the shown values and the run.
    void UpdateData();
    // Bound to the pause button: pushes the pause screen.
    void OnClickPauseBtn();
    // Share of the current level's experience, 0..1 (1 at the end of the table).
    float GetExpPercent(float exp) const;
    // The level that exp (counted from level 0) reaches; the shown level once past the table.
    int GetLvByExp(float exp) const;

    // --- Shown state (tests and the tutorial read it) ---
    int shownLevel() const { return m_lv; }
    float shownExp() const { return m_exp; }
    int targetLevel() const { return m_targetlv; }
    float targetExp() const { return m_targetexp; }
    int bestLevel() const { return m_bestlv; }
    size_t queuedTips() const { return m_tiptypelist.size(); }
    const std::vector<engine::Ref<UiTipItem>>& tipCards() const { return m_tiplist; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ComputeTargets();
    void StepExperience(float dt);
    void StepTips(float dt);
    void FillTip(UiTipItem& card, const std::any& obj, TipType type) const;
    // The run's map index, 0 without a run.
    int MapIndex() const;

    engine::Vector2 m_expbarbasesize;
    int m_lv = 0;
    float m_exp = 0;
    int m_targetlv = 0;
    float m_targetexp = 0;
    std::vector<int> m_levelupexp;
    std::shared_ptr<const rec::GameLevelData> m_lvdata;
    int m_bestlv = 0;
    std::vector<engine::Ref<UiTipItem>> m_tiplist;
    int m_currentTipIndex = 0;
    float m_currentTipTime = 0;
    std::deque<std::any> m_tipdatalist;
    std::deque<TipType> m_tiptypelist;
};

}  // namespace game
