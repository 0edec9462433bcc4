#pragma once
// What the shop's tiles and screens share: texts, the toast, the reward popup that shows a
// purchase, the lobby's reward flag, and the rule of a tile's callback (it runs only while the
// tile lives).
#include <functional>
#include <string>

#include "ItemData.pb.h"
#include "data/record/Item.h"
#include "data/transactions/DataAction.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class ShopUi {
public:
    static std::string Text(int id);
    // The text with "%s" replaced by left and "%a" by max.
    static std::string Left(int id, int left, int max);
    static void Toast(int id);
    // Opens the reward popup (Push) over the current screen for the items.
    static void ShowReward(const ItemList& items);
    // The lobby header's flag: false while a grant must not move the counters by itself.
    static void SetRefresh(bool on);
    // A buy tile's cost record by id (kept when the table lacks it), and the currency record it
    // grants (null when either is missing).
    static const rec::ItemData* CostRecord(int itemid, const rec::ItemData* kept);
    static const rec::ItemData* CurrencyOf(const rec::ItemData* cost);
    // A buy tile's purchase went through: toast when it was not paid for, else the reward popup.
    static void ShowShopResult(DataAction& done);
    // A transaction callback that reaches method on c while c lives.
    template <class T>
    static DataAction::Callback Callback(T* c, void (T::*method)(DataAction&)) {
        engine::Ref<T> ref(c);
        return [ref, method](DataAction& done) {
            if (T* t = ref.Get()) (t->*method)(done);
        };
    }
};

}  // namespace game
