/*
 * Sells one hero for gems. The constructor looks the hero up, and DoAction passes an unowned one
 * through the grant, price and index checks before it spends gems, applies the grant, saves, and
 * then announces the change. The outcome is in isSuccess: reslt ends up true for a refusal as well
 * as for a purchase.
 */
#include "data/shop/ActorBuyAction.h"

#include "data/record/CurrencyChangeEvent.h"
#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

ActorBuyAction::ActorBuyAction(int heroid, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)),
      actorData(ItemDataConfig::GetIns().GetItemData(heroid, rec::ItemData::kActorData)),
      m_id(heroid) {
    dataActionType = DataActionType::ActorBuy;
}

engine::Task ActorBuyAction::DoAction() {
    isSuccess = false;
    PrefileData* record = PrefileData::GetIns();
    if (!actorData || !record) {
        if (!actorData) engine::LogWarning("ActorBuyAction: item " + std::to_string(m_id) + " is not a hero");
        reslt = true;
        co_return;
    }
    const rec::ActorData& hero = actorData->actordata();
    rec::PrefileData& d = record->Data();
    // A state above 0 counts as owned and skips the whole block, so buying the same hero twice
    // costs nothing.
    if (record->GetActorState(hero.index()) <= 0) {
        std::shared_ptr<rec::Item> item = ItemData::Reward(*actorData, 1);
        std::string refusal;
        // Later tests overwrite the text, so the last one that fails is logged: a price of -5 with
        // a null grant logs "it grants nothing".
        if (hero.actorprice() < 0) refusal = "its price is negative";
        if (hero.index() < 0 || hero.index() >= d.actorstates_size()) refusal = "its index names no hero";
        if (!item) refusal = "it grants nothing";
        if (!refusal.empty()) {
            engine::LogError("ActorBuyAction: refused hero " + std::to_string(m_id) + ": " + refusal);
        } else if (d.gem() >= hero.actorprice()) {
            // Gems and grant both change before SavePrefile, so one save holds both.
            d.set_gem(d.gem() - hero.actorprice());
            Item::Loot(*item);
            record->SavePrefile();
            ItemConfig::GetIns().RewardRefresh({item}, "GemBuyActor" + std::to_string(m_id));
            QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gem));
            isSuccess = true;
            Reports().CostCurrecy(ItemType::Gem, "GemBuyActor" + std::to_string(m_id), hero.actorprice());
        }
    }
    co_await engine::NextFrame();
    reslt = true;
}

}  // namespace game
