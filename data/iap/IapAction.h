#pragma once
// Buys a store pack: shows the veil, opens an order through the purchase bridge and waits until
// the order is settled, at most two minutes of real time. When the wait runs out the order stays
// open, so a later confirmation still grants the pack (to the progress record, without this
// transaction).
#include <functional>
#include <memory>

#include "Item.pb.h"
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class IapAction : public DataAction {
public:
    static constexpr float kWaitRealSeconds = 120;

    IapAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    // The grant of the order: bookkeeping, record write, report; state 0.
    void OnIapSuccessCall(std::shared_ptr<rec::Item> item);
    // The order failed: state 1, nothing bought.
    void OnIapFailCall();
    // The store confirmed the order but the progress record could not be written: state 1 with
    // notSaved set; the order stays open and is granted again at the next start.
    void OnIapNotSavedCall();

    const rec::ItemData* iapdata;  // the pack, null when itemid is no pack
    int state = -1;                // -1 open or not started, 0 bought, 1 failed
    bool notSaved = false;         // failed because the grant could not be written
    std::shared_ptr<rec::Item> buyItem;

    // The screens' transition veil; the executable connects it (empty: no veil).
    static void SetVeilHook(std::function<void(bool visible)> hook);

private:
    static void Veil(bool visible);
    int m_id;
};

}  // namespace game
