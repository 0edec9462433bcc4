#pragma once
// The entity's skills as data. It only holds them; the machines (player commands, AI, death) play
// them. A skill id is an index into the record's skill list.
#include "core/GameCom.h"

namespace rec {
class ActorSkillData;
class SkillData;
}  // namespace rec

namespace game {

class ActorSkill : public GameCom {
public:
    ActorSkill() : GameCom(GameComType::ActorSkill) {}

    // Keeps the record, which belongs to the cached template; a missing record means no skills.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;

    int SkillCount() const;
    // The skill record of an id; null (and one warning line) when the id is outside the list.
    const rec::SkillData* GetSkillData(int id) const;
    const rec::ActorSkillData* ActorSkillData() const { return m_data; }

private:
    const rec::ActorSkillData* m_data = nullptr;
};

}  // namespace game
