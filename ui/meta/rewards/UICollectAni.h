#pragma once
// A self-contained currency effect: icons burst out from a point, rest, and fly to a target,
// then vanish. Started by its own click operation with the amount and target of its template;
// the icons are moved by hand, frame by frame, in game time.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/UIImage.h"

namespace game {

class UICollectAni : public engine::Component {
public:
    // --- Editor values ---
    engine::Ref<engine::UIImage> icontemplate;  // hidden when the effect starts
    int maxIcon = 0, minIcon = 0;
    int maxCurrency = 0;     // the amount that earns the full number of icons
    float range = 0;         // burst radius, world units
    float timeToBoom = 0;    // seconds
    float timeToStop = 0;
    float timeToCollect = 0;
    int setcount = 0;        // what OnClick uses
    engine::Vector3 setgo;

    void OnClick() { BoombToCollectCurrency(setcount, setgo); }
    // Starts a run unless one is running.
    void BoombToCollectCurrency(int count, engine::Vector3 to);
    void StopAni();
    // clamp(maxIcon x (count / maxCurrency), minIcon, maxIcon), the division truncating first.
    int IconCount(int count) const;

    bool isPlaying() const { return m_ani.IsRunning(); }
    std::shared_ptr<const engine::Image> sprite() const;
    void SetSprite(std::shared_ptr<const engine::Image> picture);
    engine::Vector3 startPos() const { return _startPos; }
    void SetStartPos(engine::Vector3 p) { _startPos = p; }
    engine::Ref<engine::SceneObject> parent() const { return parentOfCurrency; }

    void Start() override;

private:
    void CreateParent();
    engine::Ref<engine::SceneObject> CreateCurrencyObj();
    engine::Task Run(int count, engine::Vector3 to);
    engine::Task ExporeOut(std::vector<engine::Ref<engine::SceneObject>> icons);
    engine::Task FlyToPos(std::vector<engine::Ref<engine::SceneObject>> icons, engine::Vector3 to);
    void DestroyParent();

    engine::TaskHandle m_ani;
    engine::Ref<engine::SceneObject> parentOfCurrency;
    engine::Vector3 _startPos;
};

}  // namespace game
