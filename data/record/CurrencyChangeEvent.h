#pragma once
// A currency balance changed.
#include "core/EventData.h"
#include "core/GameEvent.h"
#include "data/record/ItemType.h"

namespace game {

class CurrencyChangeEvent : public EventData {
public:
    explicit CurrencyChangeEvent(ItemType currency) : EventData(GameEvent::CurrencyChange), type(currency) {}

    ItemType type;  // the changed currency; All when gold, gems and energy changed together
};

}  // namespace game
