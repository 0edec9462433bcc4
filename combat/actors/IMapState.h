#pragma once
// A map state of the level flow as the level triggers see it. Map states are states of the
// skill-machine family (StateBase) that also implement this.
namespace game {

class IMapState {
public:
    virtual ~IMapState() = default;
    // True when the map has no monster loader or its loader reports every wave cleared.
    virtual bool IsMonsterClear() const = 0;
    virtual int GetTrapCount() const = 0;
};

}  // namespace game
