#pragma once
// What the spawner needs of the run HUD's remaining-monster counter. The counter widget on the
// HUD screen implements it (deriving from engine::Component as well), so the spawner finds it
// among the HUD's components and holds it by weak handle.
namespace game {

class ILastMonster {
public:
    virtual ~ILastMonster() = default;
    // Shows lastnum of allnum ("lastnum/allnum").
    virtual void SetText(int lastnum, int allnum) = 0;
};

}  // namespace game
