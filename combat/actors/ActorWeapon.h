#pragma once
// The weapon an actor carries (at most one): which skill each player command starts, the clip
// and its gauge, and the gun models on the actor's anchors. The weapon's attributes join the
// holder's table at the next attribute rebuild.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ActorWeaponData.pb.h"
#include "combat/actors/IWeaponClip.h"
#include "core/GameCom.h"
#include "engine/object/Ref.h"

namespace rec {
class WeaponData;
}

namespace game {

class ActorAnchor;
class ClipBar;
class Weapon;

class ActorWeapon : public GameCom, public IWeaponClip {
public:
    ActorWeapon();
    ~ActorWeapon() override;

    // Keeps the record; the clip gauge template clipbar (effect pack, group "text") is placed on
    // the actor when it exists.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;

    // The weapon record name of the weapon pack; a missing record is reported and changes nothing.
    bool AddWeapon(const std::string& name);
    // Replaces the carried weapon by one made from the record.
    void AddWeapon(std::shared_ptr<const rec::WeaponData> data);
    // Hands the record's command skills and default skill to the command machine.
    void ChangeCommandSkilByWeapon(const rec::WeaponData& data);
    // Releases every weapon; the command machine gets no skills and default skill 0.
    void RemoveWeapon();
    // Mounts the current weapon (1 + DualWeapon models, halves to even), fills its clip to
    // ClipNumber (rounded down) and shows it on the gauge, and sets the animator's "Recoil".
    void ResetWeapon();
    // Null when the index is outside the list.
    Weapon* GetCurrectWeapon() const;
    // Ignored for an index outside the list.
    void SwitchWeapon(int index);
    void RemoveClipBar();

    bool GetCurrectClip(int& clip) const override;
    // Shows clip on the gauge (and, with max, a new clip size first).
    void ShowClip(int clip, std::optional<int> max = std::nullopt);

    ClipBar* GetClipBar() const;
    size_t WeaponCount() const { return m_weapons.size(); }
    int WeaponIndex = 0;

    // The weapon record of a name, read once and kept (misses too); tests clear it.
    static std::shared_ptr<const rec::WeaponData> LoadWeaponData(const std::string& name);
    static void ClearCaches();

private:
    ActorAnchor* Anchor();
    rec::ActorWeaponData m_data;
    std::vector<std::unique_ptr<Weapon>> m_weapons;
    engine::Ref<ClipBar> m_clipBar;
    engine::Ref<ActorAnchor> m_anchor;
};

}  // namespace game
