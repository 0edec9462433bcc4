#pragma once
// Takes a run buff the way every screen that grants one does: the id joins the run's taken list,
// an attribute buff rebuilds the hero's attributes and life bar, a one-shot AddLife buff heals the
// living hero by its share of Hp, the choice is reported and a HUD tip announces it.
namespace game {

class BuffData;

class RunBuffGrant {
public:
    // False (logged) when no run is under way; nothing is recorded then.
    static bool Take(const BuffData& buff, const char* who);

private:
    static void Apply(const BuffData& buff);
    // A heal counts while the hero lives, immune or not: a negative attack passes immunity.
    static void Heal(float share);
};

}  // namespace game
