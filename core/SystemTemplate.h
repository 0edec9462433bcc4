#pragma once
// The update list of one component kind. Walked by index with the length read anew, so members
// may join or leave during a walk; entries whose component or entity is gone are dropped in place.
#include <cstdint>
#include <vector>

#include "core/GameComCast.h"
#include "core/GameComType.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {
class Component;
}

namespace game {

class IGameCom;

class SystemTemplate {
public:
    explicit SystemTemplate(GameComType type) : m_type(type) {}

    GameComType GetGameComType() const { return m_type; }
    // A member is given as both the engine component and the gameplay component it is.
    void Add(engine::Component& c, IGameCom& com);
    // Removes the first occurrence.
    void Remove(const engine::Component& c);

    // One logic step: every member gets FixUpdate, unless StopFrame asks to skip this step.
    void StepUpdate(float dt);
    // Skipped while the last logic step was skipped. Members whose FrameUpdate turned out to be
    // the empty default are not called again, and a list of only such members is not walked (its
    // gone entries are then dropped by the next step's walk, before any member runs).
    void FrameUpdate(float dt);
    // Called by the empty default FrameUpdate, so the walk learns that a member has no frame work.
    static void NoteIdleFrame() { s_idleFrame = true; }

    // Members may be dead; callers skip them with Resolve.
    const std::vector<engine::ObjectId>& GetComList() const { return m_list; }
    static IGameCom* Resolve(engine::ObjectId id);
    // A member as a T: null when it is gone or is none.
    template <class T>
    static T* ResolveAs(engine::ObjectId id) {
        return GameComCast::As<T>(engine::ObjectDB::Resolve(id));
    }
    size_t Count() const { return m_list.size(); }

    // Set to skip exactly one logic step (this one if the list has not run yet, else the next).
    bool StopFrame = false;

private:
    // fn(member, index) for every live member.
    template <class Fn>
    void Walk(Fn&& fn);
    void EraseAt(size_t i);
    void MarkIdle(size_t i);
    GameComType m_type;
    // Parallel lists: a member's pointer is used only while its id still resolves, which saves a
    // cast per update on the hot path.
    std::vector<engine::ObjectId> m_list;
    std::vector<IGameCom*> m_coms;
    std::vector<uint8_t> m_idle;  // 1: the member's FrameUpdate is the empty default
    size_t m_frameWork = 0;    // members not known to be idle
    bool m_stopFrame = false;
    inline static bool s_idleFrame = false;
};

}  // namespace game
