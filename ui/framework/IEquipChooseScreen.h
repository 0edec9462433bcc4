#pragma once
// What an equipment cell in choose mode needs of the screen that owns it (the quality-up
// composing screen): how many pieces are chosen, the main piece, and adding or removing a piece.
// Implemented by that screen's component (which derives from engine::Component too), so the cell
// finds it on its page object.
#include "Item.pb.h"

namespace game {

class UIItemBoxEquip;

class IEquipChooseScreen {
public:
    virtual ~IEquipChooseScreen() = default;
    virtual int GetChooseCount() const = 0;
    // The first piece chosen, or null while none is.
    virtual const rec::Item* MainEquip() const = 0;
    virtual void AddChooseEquip(UIItemBoxEquip& cell) = 0;
    virtual void RemoveChooseEquip(const rec::Item& equip) = 0;
};

}  // namespace game
