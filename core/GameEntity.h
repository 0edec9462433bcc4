#pragma once
// The entity component on a gameplay scene object, and the factory that builds entities from
// templates. Templates and object templates are cached by name for the life of the process,
// missing ones too, so a missing file is looked up once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameComCast.h"
#include "core/GameComType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace rec {
class EntityData;
class ComData;
class PrefabData;
}  // namespace rec

namespace engine {
class SceneObject;
}

namespace game {

class IGameCom;

class GameEntity : public engine::Component {
public:
    // The template this entity was built from, or null.
    std::shared_ptr<const rec::EntityData> EntityData;

    // --- Factory ---
    // An entity with no template and no components, at the origin.
    static GameEntity* CreatEmptyGameEntity(const std::string& name);
    // Null (and an error line) when the template or its object template is missing.
    static GameEntity* CreatEntity(const std::string& pack, const std::string& group, const std::string& entityname,
                                   engine::Vector3 pos, engine::Quaternion rot);
    static GameEntity* CreatEntityByDataTrans(std::shared_ptr<const rec::EntityData> ed, engine::Vector3 pos,
                                              engine::Quaternion rot);
    // The component of kind gct: an existing one is returned as it is (no Init); a new one is
    // added, given the entity and initialised, but not started. The record is only read during
    // Init unless it belongs to a cached template.
    static IGameCom* CreatGameCom(GameEntity& gameEntity, GameComType gct, const rec::ComData* cd);
    // Makes an existing object an entity without components (tools only).
    static GameEntity* CreatEntityByDataObj(std::shared_ptr<const rec::EntityData> ed, engine::SceneObject& obj);
    // Uncached template and object template, no placement, no components (tools only).
    static GameEntity* CreatEditorEntity(const std::string& pack, const std::string& group, const std::string& entityname);

    // --- Teardown ---
    // Stops and removes every gameplay component, then destroys the object. Safe to call twice.
    void Release();
    void RemoveAllGameCom();
    void RemoveGameCom(GameComType typ);
    // Removes every gameplay component whose kind is not listed.
    void RemoveComWithout(const std::vector<GameComType>& keep);

    // Live gameplay component of a kind on this entity's own object (the first in component
    // order), or null.
    IGameCom* GetGameCom(GameComType typ) const;
    // The same component as the engine component it is.
    engine::Component* GetGameComponent(GameComType typ) const;
    // Called whenever a gameplay component changes its kind: every remembered lookup is asked again.
    static void NoteKindChange() { ++s_kindChanges; }
    // The same component as a T (null when it is none), through the cast table rather than a cast.
    template <class T>
    T* GetGameComAs(GameComType typ) const {
        return GameComCast::As<T>(GetGameComponent(typ));
    }
    template <class T>
    T* GetCom() const {
        return gameObject().GetComponent<T>();
    }

    // Empties the process-wide caches (tests).
    static void ClearCaches();

private:
    template <class Pred>
    void RemoveComs(Pred pred);
    engine::Component* FindGameComponent(GameComType typ) const;

    // Lookups by kind found before. Components are only ever appended to an object, so the first
    // live one of a kind stays the first while it lives and keeps its kind; the scan is needed
    // again only once it is gone or some component changed its kind.
    struct Found {
        GameComType type;
        engine::ObjectId id;
        uint32_t kindChanges;
    };
    mutable std::vector<Found> m_found;
    inline static uint32_t s_kindChanges = 0;
};

}  // namespace game
