#pragma once
// The buff choice screen (level-up choice and start choice): offers buffs of the run buff table
// on slot-machine reels; the player takes one, or pays a video to re-roll the offer or to take two.
// The veil blocks input while any reel spins. Taken ids are appended to the run's buff list; an
// attribute buff rebuilds the hero's attributes, a one-shot AddLife buff heals the hero.
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/run/BuffDataConfig.h"

namespace game {

class DataAction;
class UIBuffChoosBtn;

class UIChooseBuff : public UIBase {
public:
    static constexpr int kLevelTextId = 16009;
    static constexpr int kNoVideoTextId = 10049;

    std::vector<engine::Ref<UIBuffChoosBtn>> uIBuffChoosBtns;  // the reels, in screen order
    engine::Ref<engine::Text> level;                           // the run-level caption
    engine::Ref<engine::RectTransform> tutorial;               // lit by the movement tutorial
    engine::Ref<engine::SceneObject> videoBtn;                 // the re-roll button, hidden after a re-roll
    engine::Ref<engine::SceneObject> boardNameObj;
    float nameStarTime = 0.1f, levelStarTime = 0.1f, aniStarTime = 0.1f;

    // The video offer reported when the screen opens: exactly three reels re-roll, others take two.
    std::string VideoOfferName() const;

    // Takes the reel's buff once per screen (later calls do nothing); closes when isdestroy.
    void OnBuffChoose(UIBuffChoosBtn& reel, bool isdestroy);
    void OnChangeBtn();
    void OnClickChooseAllBuffBtn();

    // Called by the reels: the veil and the loop sound stay up while any reel spins.
    void OnReelSpin(UIBuffChoosBtn& reel);
    void OnReelStop(UIBuffChoosBtn& reel);
    bool AnySpinning() const { return m_spinning > 0; }
    bool HasChosen() const { return static_cast<bool>(m_choosebuff); }

    void Awake() override;
    // A screen taken away while its veil is up (during the opening or a spin) lowers it and stops
    // the reels' loop sound, so the scene below is never left blocked.
    void OnDestroy() override;

private:
    void SetVeil(bool up);
    // A fresh offer, one element per reel from the first; reels beyond the offer stay empty and
    // hidden.
    void DealOffer(bool playnow);
    engine::Task Opening();
    void OnChangeDone(DataAction& action);
    void OnChooseAllDone(DataAction& action);
    void ApplyBuff(const BuffData& buff);

    engine::Ref<UIBuffChoosBtn> m_choosebuff;
    int m_spinning = 0;
    bool m_closed = false;
    bool m_veilUp = false;  // this screen raised the manager's veil and has not lowered it
};

}  // namespace game
