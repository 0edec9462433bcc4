#pragma once
// One buff cell. On a choice screen it is a slot-machine reel: a vertical strip of decoy icons
// ending with the offered buff scrolls by in real time while the names cycle, then the reel stops
// on the offered buff and tapping it takes the buff. In the pause list it shows a taken buff
// statically. The buff is owned by the buff table.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {
class AudioClip;
}

namespace game {

class BuffData;
class UIChooseBuff;

class UIBuffChoosBtn : public engine::Component {
public:
    engine::Ref<UIChooseBuff> chooseBuff;  // the owning screen; none in the pause list
    engine::Ref<engine::UIImage> icon;     // pause list: the icon; reel: the strip's hidden icon template
    engine::Ref<engine::Text> buffname;
    engine::Ref<engine::Text> buffdes;     // may be absent
    engine::Ref<engine::ScrollRect> scrollect;
    std::shared_ptr<const engine::AudioClip> awakesound, stopsound;
    int randomCount = 5;
    float timeRate = 0.2f;
    engine::Ease doease = engine::Ease::OutQuad;
    float soundtime = 0.1f;

    // Prepares the reel for buff (none: the reel stays empty) and spins it at once when playnow.
    void SetChooseBuffData(const BuffData* buff, int index, bool playnow);
    // Static display: icon, name and (when the label exists) description.
    void SetBuffData(const BuffData* buff);
    // Takes this reel's buff on the owning screen and closes it.
    void OnChooseClick();
    // Opens the detail popup for this reel's buff.
    void OnPushBuffInfo();
    // Starts the spin; a reel without a buff does not spin.
    void StarPlayAni();

    const BuffData* buffData() const { return m_buff; }
    const std::vector<const BuffData*>& buffdatas() const { return m_buffdatas; }
    size_t IconCount() const { return m_iconItemList.size(); }
    int index() const { return m_index; }
    bool IsSpinning() const { return m_spinning; }

    void OnDestroy() override;

private:
    engine::Task StopAfter(float seconds);
    engine::Task CycleNames();
    void Stop();
    void ShowName(const BuffData* buff, bool withDes);
    void ClearIcons();
    void BuildStrip();

    const BuffData* m_buff = nullptr;
    std::vector<const BuffData*> m_buffdatas;  // the strip; the offered buff is last
    std::vector<engine::Ref<engine::SceneObject>> m_iconItemList;
    int m_index = 0;
    bool m_spinning = false;
    engine::TaskHandle m_ani, m_stopTimer;
    engine::Tween m_scroll;
};

}  // namespace game
