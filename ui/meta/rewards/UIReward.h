#pragma once
// The general reward popup: its item cells pop up one by one under a rising title, and closing it
// starts the reward fly-in of what it showed.
#include <memory>
#include <vector>

#include "data/record/Item.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIReward : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIReward;
    // Above this many items the cells' parent fits its size to them.
    static constexpr int kFixedLayoutItems = 12;

    // --- Editor values (waits in real time) ---
    float nameStarTime = 0.5f;
    float nameMoveHeigh = 50;
    float nameMoveTime = 0.3f;
    float itemIconStarTime = 0.5f;
    float itemShowTime = 0.1f;
    float iconScaleRate = 1.3f;
    float iconScaleTime = 0.3f;
    engine::Ease doease = engine::Ease::InQuad;

    // --- Template ---
    engine::Ref<engine::RectTransform> content;  // the cells' parent, with a size-fitting layout
    engine::Ref<engine::RectTransform> rewardpos;
    engine::Ref<engine::SceneObject> boardName, rotateObj;
    std::shared_ptr<const engine::AudioClip> awakesound;

    void SetInfo(const ItemList& list);
    void SetInfo(std::shared_ptr<rec::Item> item);
    void CloseUI();

    const ItemList& itemlist() const { return m_itemlist; }
    const std::vector<engine::Ref<engine::SceneObject>>& itemObjs() const { return m_itemObjs; }

private:
    void AddCell(const rec::Item& item);
    void SetFitting(bool on);
    engine::Task PlayAni();

    ItemList m_itemlist;
    std::vector<engine::Ref<engine::SceneObject>> m_itemObjs;
};

}  // namespace game
