#pragma once
// The weapon component as the command machine and the clip trigger see it: the clip count of the
// current weapon.
namespace game {

class IWeaponClip {
public:
    virtual ~IWeaponClip() = default;
    // False when no weapon is carried; otherwise clip is the current weapon's shot count.
    virtual bool GetCurrectClip(int& clip) const = 0;
};

}  // namespace game
