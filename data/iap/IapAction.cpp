/*
 * Runs one purchase as a coroutine from veil to result. DoAction opens the order at IapManager and
 * then polls state once a frame, while the manager settles the order by calling one of the OnIap
 * methods. The fields are therefore shared between the waiting coroutine and those callbacks, and
 * a state other than -1 ends the wait.
 */
#include "data/iap/IapAction.h"

#include "IapConfig.pb.h"
#include "data/files/AcountData.h"
#include "data/iap/IapConfig.h"
#include "data/iap/IapManager.h"
#include "data/iap/IapPlatform.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/Item.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {
namespace {

std::function<void(bool)>& VeilHook() {
    static std::function<void(bool)> hook;
    return hook;
}

std::string ProductName(const rec::ItemData& pack) {
    // An id the enumeration does not declare gives an empty name.
    return rec::IapID_Name(static_cast<rec::IapID>(pack.iapitemdata().iapid()));
}

}  // namespace

IapAction::IapAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)),
      iapdata(ItemDataConfig::GetIns().GetItemData(itemid, rec::ItemData::kIapItemData)),
      m_id(itemid) {
    dataActionType = DataActionType::IapBuy;
}

void IapAction::SetVeilHook(std::function<void(bool visible)> hook) { VeilHook() = std::move(hook); }

void IapAction::Veil(bool visible) {
    if (VeilHook()) VeilHook()(visible);
}

engine::Task IapAction::DoAction() {
    Veil(true);
    state = -1;
    notSaved = false;
    const IapData* product = iapdata ? IapConfig::GetIns().GetIapData(iapdata->iapitemdata().iapid()) : nullptr;
    // state stays -1 on this way out, so an order that was never opened reads as neither bought
    // nor failed.
    if (!product || AcountData::GetIns().Data().acountname().empty()) {
        engine::LogWarning("IapAction: item " + std::to_string(m_id) +
                           (!iapdata ? " is no store pack" : !product ? " has no store product" : ": no account is stored"));
        Veil(false);
        reslt = true;
        co_await engine::NextFrame();
        co_return;
    }
    IapPlatform::Get().StartPayTrack(static_cast<float>(product->amount()), ProductName(*iapdata), 1,
                                     iapdata->iapitemdata().value());
    // shared_from_this needs the action to be owned by a shared_ptr already; self keeps it alive
    // through the wait, as the manager's order holds only a weak reference.
    auto self = std::static_pointer_cast<IapAction>(shared_from_this());
    const std::string order = IapManager::GetIns().Buy(*iapdata, self);
    // Started at 30 s of real time, the wait ends at 150 s.
    const double until = engine::Time::realtimeSinceStartup() + kWaitRealSeconds;
    while (state == -1 && engine::Time::realtimeSinceStartup() < until) co_await engine::NextFrame();
    if (state == -1) {
        engine::LogWarning("IapAction: order " + order + " was not settled in time; a later confirmation still grants it");
        // Asking Exists first avoids creating a manager merely to forget an order.
        if (IapManager::Exists()) IapManager::GetIns().Forget(order);
    }
    Veil(false);
    reslt = true;
    co_await engine::NextFrame();
}

void IapAction::OnIapSuccessCall(std::shared_ptr<rec::Item> item) {
    buyItem = std::move(item);
    const std::string name = ProductName(*iapdata);
    ItemConfig::GetIns().RewardRefresh({buyItem}, "BuyCurrency" + name);
    if (PrefileData* record = PrefileData::GetIns()) record->SavePrefile();
    if (const IapData* product = IapConfig::GetIns().GetIapData(iapdata->iapitemdata().iapid()))
        IapPlatform::Get().PayTrack(static_cast<float>(product->amount()), name, 1, iapdata->iapitemdata().value());
    // Set last, after the bookkeeping, since this value ends the wait in DoAction.
    state = 0;
}

void IapAction::OnIapFailCall() {
    buyItem.reset();
    state = 1;
}

void IapAction::OnIapNotSavedCall() {
    OnIapFailCall();
    notSaved = true;
}

}  // namespace game
