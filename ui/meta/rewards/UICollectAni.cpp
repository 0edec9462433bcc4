/*
 * Plays a burst of currency icons as one task that spreads them out, waits, flies them to the
 * target and removes them. The icons are copies of icontemplate under a temporary parent, which
 * exists only for the length of a run. m_ani marks the run: while it is running, new requests are
 * dropped, and StopAni does the clean-up that Run would otherwise do at its end.
 */
#include "ui/meta/rewards/UICollectAni.h"

#include <algorithm>

#include "data/record/DataRandom.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

// A point of the unit disc, every point equally likely.
engine::Vector3 InUnitDisc() {
    while (true) {
        const float x = DataRandom::Value(-1, 1), y = DataRandom::Value(-1, 1);
        // Points in the corners of the square are drawn again rather than pulled inwards, which
        // keeps the spread even.
        if (x * x + y * y <= 1) return {x, y, 0};
    }
}

}  // namespace

void UICollectAni::Start() {
    // Taken once, so later bursts start here even if the object moves, unless SetStartPos changes
    // it.
    _startPos = transform().position();
    if (engine::UIImage* icon = icontemplate.Get()) icon->gameObject().SetActive(false);
}

int UICollectAni::IconCount(int count) const {
    if (maxCurrency <= 0) {
        engine::LogWarning("collect effect: maxCurrency is " + std::to_string(maxCurrency) + "; bursting the fewest icons");
        return std::max(minIcon, 0);
    }
    // The division is between integers. With maxIcon 20, minIcon 5 and maxCurrency 100, a count of
    // 99 gives 0 and so 5 icons, while 250 gives 40 and is cut to 20. The inner max keeps the
    // upper bound from falling below the lower one, which clamp requires.
    return std::clamp(maxIcon * (count / maxCurrency), minIcon, std::max(minIcon, maxIcon));
}

void UICollectAni::BoombToCollectCurrency(int count, engine::Vector3 to) {
    if (isPlaying()) return;
    // The parent must exist before the task starts, since Run creates the icons under it.
    CreateParent();
    m_ani = engine::Tasks::Start(*this, Run(IconCount(count), to));
}

void UICollectAni::StopAni() {
    if (!isPlaying()) return;
    engine::Tasks::StopAll(*this);
    m_ani = {};
    // A stopped Run never reaches its own DestroyParent, so the icons are removed here.
    DestroyParent();
}

void UICollectAni::CreateParent() {
    engine::SceneObject* obj = engine::SceneObject::CreateChild("parentOfCurrency", transform());
    engine::RectTransform::Of(*obj);
    obj->transform().SetPosition(_startPos);
    obj->transform().SetLocalScale({1, 1, 1});
    parentOfCurrency = obj;
}

engine::Ref<engine::SceneObject> UICollectAni::CreateCurrencyObj() {
    engine::SceneObject* parent = parentOfCurrency.Get();
    const engine::UIImage* model = icontemplate.Get();
    if (!parent || !model) return {};
    engine::SceneObject* obj = engine::SceneObject::CreateChild("currency", parent->transform());
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    rt.SetSizeDelta(engine::RectTransform::Of(model->gameObject()).sizeDelta());
    auto* image = obj->AddComponent<engine::UIImage>();
    image->SetSprite(model->sprite());
    image->SetColor(model->color());
    image->SetRaycastTarget(false);
    obj->transform().SetLocalScale({1, 1, 1});
    obj->transform().SetPosition(parent->transform().position());
    return obj;
}

engine::Task UICollectAni::Run(int count, engine::Vector3 to) {
    std::vector<engine::Ref<engine::SceneObject>> icons;
    for (int i = 0; i < count; ++i)
        if (engine::Ref<engine::SceneObject> icon = CreateCurrencyObj()) icons.push_back(icon);
    co_await ExporeOut(icons);
    co_await engine::WaitSeconds(timeToStop);
    co_await FlyToPos(icons, to);
    DestroyParent();
}

engine::Task UICollectAni::ExporeOut(std::vector<engine::Ref<engine::SceneObject>> icons) {
    std::vector<engine::Vector3> targets;
    // An empty slot still gets a target, so the indexes of both vectors stay matched.
    for (const auto& icon : icons) targets.push_back(icon ? icon->transform().position() + InUnitDisc() * range : engine::Vector3{});
    float timer = 0;
    while (timer < timeToBoom) {
        timer += engine::Time::deltaTime();
        // The step below starts from the icon's current position, so the burst is quick at first
        // and then settles: with t at 0.25, 0.5, 0.75 and 1, the distance left is 0.75, 0.375,
        // about 0.09 and 0. Capping t at 1 makes the last step land on the target.
        const float t = std::min(timer / timeToBoom, 1.0f);
        for (size_t i = 0; i < icons.size(); ++i)
            if (engine::SceneObject* icon = icons[i].Get())
                icon->transform().SetPosition(Lerp(icon->transform().position(), targets[i], t));
        co_await engine::NextFrame();
    }
}

engine::Task UICollectAni::FlyToPos(std::vector<engine::Ref<engine::SceneObject>> icons, engine::Vector3 to) {
    std::vector<engine::Vector3> starts;
    // Fixed starts make this flight even in speed, unlike the burst.
    for (const auto& icon : icons) starts.push_back(icon ? icon->transform().position() : to);
    float timer = 0;
    while (timer < timeToCollect) {
        timer += engine::Time::deltaTime();
        const float t = std::min(timer / timeToCollect, 1.0f);
        for (size_t i = 0; i < icons.size(); ++i)
            if (engine::SceneObject* icon = icons[i].Get()) icon->transform().SetPosition(Lerp(starts[i], to, t));
        co_await engine::NextFrame();
    }
}

void UICollectAni::DestroyParent() {
    // The icons are children of this object and go with it.
    if (engine::SceneObject* parent = parentOfCurrency.Get()) engine::Destroy(parent);
    parentOfCurrency = {};
}

std::shared_ptr<const engine::Image> UICollectAni::sprite() const {
    const engine::UIImage* icon = icontemplate.Get();
    return icon ? icon->sprite() : nullptr;
}

void UICollectAni::SetSprite(std::shared_ptr<const engine::Image> picture) {
    if (engine::UIImage* icon = icontemplate.Get()) icon->SetSprite(std::move(picture));
}

}  // namespace game
