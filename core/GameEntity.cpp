/*
 * Builds entities from records: the record and its model template are loaded through two caches,
 * the template is instantiated, and a gameplay component is added for each record entry.
 * Components are initialised one by one and started together afterwards. Later lookups by kind go
 * through a small per-entity memory that is checked before use. Removal stops a component before
 * destroying it, and Release does so for all of them before the object goes.
 */
#include "core/GameEntity.h"

#include <algorithm>
#include <array>
#include <map>
#include <typeinfo>

#include "ComData.pb.h"
#include "EntityData.pb.h"
#include "PrefabData.pb.h"
#include "core/GameComCast.h"
#include "core/IGameCom.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {
namespace {
// Keyed by entity name alone, without pack or group, so the first load of a name decides what
// later requests get. A failed load is stored as null as well and is not retried until
// ClearCaches.
std::map<std::string, std::shared_ptr<const rec::EntityData>>& entitydatas() {
    static std::map<std::string, std::shared_ptr<const rec::EntityData>> m;
    return m;
}
// Model templates by resource name, with the same rule for failed loads.
std::map<std::string, std::shared_ptr<const rec::PrefabData>>& objects() {
    static std::map<std::string, std::shared_ptr<const rec::PrefabData>> m;
    return m;
}
const std::string kCreatFail = "actorbase creat  fail:";

constexpr int kKinds = static_cast<int>(GameComType::GomCount);
bool IsKind(GameComType gct) { return static_cast<int>(gct) >= 0 && static_cast<int>(gct) < kKinds; }

// The class registered under a kind's name. Registered entries never move, and every component
// made looks its class up, so a kind's entry is remembered once found.
const engine::ComponentRegistry::Entry* ClassOf(GameComType gct) {
    static std::array<const engine::ComponentRegistry::Entry*, kKinds> known{};
    // A value outside the kinds cannot index the array, so it is looked up by name each time.
    if (!IsKind(gct)) return engine::ComponentRegistry::Find(GameComTypeName(gct));
    const engine::ComponentRegistry::Entry*& entry = known[static_cast<size_t>(gct)];
    // Only a hit is remembered in effect: a null entry is searched again, so a class registered
    // later is still found.
    if (!entry) entry = engine::ComponentRegistry::Find(GameComTypeName(gct));
    return entry;
}

// Per kind, the maker of the class its components turned out to be gameplay components of (each
// registered class has a maker of its own type, so registering another class under the name
// forgets it). Such a class is never among an object's other components, whose answer the cast
// table keeps, so a search for one asks only the gameplay components whether they are one.
std::array<const std::type_info*, kKinds>& gameplayMakers() {
    static std::array<const std::type_info*, kKinds> makers{};
    return makers;
}
// True only if the class now registered has the same maker type as the one noted earlier. A kind
// that has not yet produced a component gives false, and the caller then checks every component.
bool MakesGameplay(GameComType gct, const engine::ComponentRegistry::Entry& cls) {
    if (!IsKind(gct)) return false;
    const std::type_info* maker = gameplayMakers()[static_cast<size_t>(gct)];
    return maker && *maker == cls.create.target_type();
}
void NoteGameplay(GameComType gct, const engine::ComponentRegistry::Entry& cls) {
    // Keeping the address is sound because type_info objects live until the program ends.
    if (IsKind(gct)) gameplayMakers()[static_cast<size_t>(gct)] = &cls.create.target_type();
}
}  // namespace

// Entities already built hold their own share of the record, so clearing does not pull it from
// under them.
void GameEntity::ClearCaches() {
    entitydatas().clear();
    objects().clear();
}

GameEntity* GameEntity::CreatEmptyGameEntity(const std::string& name) {
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    return obj->AddComponent<GameEntity>();
}

// Loads or recalls the record, then leaves the building to CreatEntityByDataTrans. Returns null
// after logging when the record is missing.
GameEntity* GameEntity::CreatEntity(const std::string& pack, const std::string& group, const std::string& entityname,
                                    engine::Vector3 pos, engine::Quaternion rot) {
    auto& cache = entitydatas();
    auto it = cache.find(entityname);
    if (it == cache.end()) it = cache.emplace(entityname, ResLoader::GetData<rec::EntityData>(pack, group, entityname)).first;
    if (!it->second) {
        engine::LogError(kCreatFail + entityname);
        return nullptr;
    }
    return CreatEntityByDataTrans(it->second, pos, rot);
}

// Returns null for a null record, a missing template or a failed instantiation. An unknown or
// unusable component entry is only logged and skipped, so the entity may come back with fewer
// components than its record lists.
GameEntity* GameEntity::CreatEntityByDataTrans(std::shared_ptr<const rec::EntityData> ed, engine::Vector3 pos,
                                               engine::Quaternion rot) {
    if (!ed) return nullptr;
    auto& cache = objects();
    auto it = cache.find(ed->resname());
    if (it == cache.end())
        it = cache.emplace(ed->resname(), ResLoader::GetObject(ed->packname(), ed->groupname(), ed->resname())).first;
    if (!it->second) {
        engine::LogError(kCreatFail + ed->resname());
        return nullptr;
    }
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*it->second, pos, rot);
    if (!obj) {
        engine::LogError(kCreatFail + ed->resname());
        return nullptr;
    }
    auto* entity = obj->AddComponent<GameEntity>();
    // Set before any component is made, so the record can already be read from the entity during
    // Init.
    entity->EntityData = ed;
    // Held as references, since starting one component may destroy another; the loop below then
    // resolves it to null and passes over it.
    std::vector<engine::Ref<engine::Component>> created;
    for (const rec::ComDataEntry& entry : ed->comdatas()) {
        auto kind = GameComTypeFromInt(entry.key());
        if (!kind) {
            engine::LogError("组件错误" + std::to_string(entry.key()));
            continue;
        }
        // An entry without a value still makes its component; Init then receives null as its data.
        const rec::ComData* cd = entry.has_value() ? &entry.value() : nullptr;
        // IGameCom is not an engine component by type, so a cross cast is needed to get the object
        // the reference can hold.
        if (IGameCom* com = CreatGameCom(*entity, *kind, cd)) created.emplace_back(dynamic_cast<engine::Component*>(com));
    }
    // Started only once all exist, so a component may look up its siblings here but not in Init.
    for (auto& ref : created)
        if (auto* com = GameComCast::Of(ref.Get())) com->GameComStart();
    return entity;
}

// Gives the object's living component of the kind's class, or makes one. An existing component is
// returned as it is, without SetGameEntity or Init being called; a new one gets its entity first,
// so Init can already use it. Returns null, with a log entry, when the class is not registered or
// is no gameplay component.
IGameCom* GameEntity::CreatGameCom(GameEntity& gameEntity, GameComType gct, const rec::ComData* cd) {
    const engine::ComponentRegistry::Entry* cls = ClassOf(gct);
    if (!cls) {
        engine::LogError("组件错误" + std::string(GameComTypeName(gct)));
        return nullptr;
    }
    engine::SceneObject& obj = gameEntity.gameObject();
    const bool gameplayOnly = MakesGameplay(gct, *cls);
    for (const auto& c : obj.components()) {
        // With a class known to be gameplay, the cheap table lookup rules out other components
        // before the instance test is made.
        if (!c->IsAlive() || (gameplayOnly && !GameComCast::Of(c.get()))) continue;
        if (cls->isInstance(*c)) return GameComCast::Of(c.get());
    }
    engine::Component* added = cls->create(obj);
    IGameCom* com = GameComCast::Of(added);
    if (!com) {
        engine::LogError("组件错误" + std::string(GameComTypeName(gct)));
        // The object was already added to the scene object, so it must be taken off again when it
        // turns out to be no gameplay component.
        engine::Destroy(added);
        return nullptr;
    }
    // Noted only after the cast succeeded, since the faster search above relies on it.
    NoteGameplay(gct, *cls);
    com->SetGameEntity(engine::Ref<GameEntity>(&gameEntity));
    com->Init(gameEntity, cd);
    return com;
}

// Attaches a record to an existing object, reusing its GameEntity if it has one and replacing the
// record held there. No gameplay components are created from the record.
GameEntity* GameEntity::CreatEntityByDataObj(std::shared_ptr<const rec::EntityData> ed, engine::SceneObject& obj) {
    GameEntity* e = obj.GetComponent<GameEntity>();
    if (!e) e = obj.AddComponent<GameEntity>();
    e->EntityData = std::move(ed);
    return e;
}

// Goes round both caches and loads afresh each time, using one name for the record as well as the
// template. The result carries the record but none of its components, as it ends in
// CreatEntityByDataObj.
GameEntity* GameEntity::CreatEditorEntity(const std::string& pack, const std::string& group, const std::string& entityname) {
    std::shared_ptr<const rec::EntityData> ed = ResLoader::GetData<rec::EntityData>(pack, group, entityname);
    std::shared_ptr<const rec::PrefabData> tpl = ResLoader::GetObject(pack, group, entityname);
    if (!ed || !tpl) {
        engine::LogError(kCreatFail + entityname);
        return nullptr;
    }
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity());
    if (!obj) return nullptr;
    return CreatEntityByDataObj(ed, *obj);
}

IGameCom* GameEntity::GetGameCom(GameComType typ) const { return GameComCast::Of(GetGameComponent(typ)); }

// Answers from m_found when the entry's id still resolves and no kind has changed since it was
// stored; otherwise searches the components and refreshes the entry. A miss is not stored, so a
// component added later is found.
engine::Component* GameEntity::GetGameComponent(GameComType typ) const {
    auto it = std::find_if(m_found.begin(), m_found.end(), [typ](const Found& f) { return f.type == typ; });
    // The change counter is shared by all entities, so one kind change anywhere makes each stored
    // answer stale, and it is searched again at its next use.
    if (it != m_found.end() && it->kindChanges == s_kindChanges)
        if (engine::Object* obj = engine::ObjectDB::Resolve(it->id)) return static_cast<engine::Component*>(obj);
    engine::Component* c = FindGameComponent(typ);
    if (!c) return nullptr;
    // The iterator is still valid here, because the search does not touch m_found; the old entry
    // is overwritten so a kind keeps a single one.
    const Found found{typ, c->GetId(), s_kindChanges};
    if (it != m_found.end())
        *it = found;
    else
        m_found.push_back(found);
    return c;
}

// Goes by the kind the component reports, not by its class, and takes the first living match in
// component order.
engine::Component* GameEntity::FindGameComponent(GameComType typ) const {
    for (const auto& c : gameObject().components()) {
        if (!c->IsAlive()) continue;
        IGameCom* com = GameComCast::Of(c.get());
        if (com && com->GetGameComType() == typ) return c.get();
    }
    return nullptr;
}

// Stops, then destroys, each living gameplay component whose kind satisfies pred; other engine
// components stay. The size is read again on each pass, so components added by a stop are visited
// too.
template <class Pred>
void GameEntity::RemoveComs(Pred pred) {
    engine::SceneObject& obj = gameObject();
    // By index: a component's stop may touch its siblings.
    for (size_t i = 0; i < obj.components().size(); ++i) {
        engine::Component* c = obj.components()[i].get();
        if (!c->IsAlive()) continue;
        auto* com = GameComCast::Of(c);
        if (!com || !pred(com->GetGameComType())) continue;
        // The stop comes first, while the component and its siblings can still be reached.
        com->GameComStop();
        engine::Destroy(c);
    }
}

void GameEntity::RemoveAllGameCom() {
    RemoveComs([](GameComType) { return true; });
}

void GameEntity::RemoveGameCom(GameComType typ) {
    RemoveComs([typ](GameComType t) { return t == typ; });
}

// An empty list keeps nothing and so removes every gameplay component.
void GameEntity::RemoveComWithout(const std::vector<GameComType>& keep) {
    RemoveComs([&keep](GameComType t) { return std::find(keep.begin(), keep.end(), t) == keep.end(); });
}

void GameEntity::Release() {
    // Makes a repeated call harmless once the entity is no longer alive.
    if (!IsAlive()) return;
    // Destroying the object alone would not go through GameComStop here, so the components are
    // stopped explicitly beforehand.
    RemoveAllGameCom();
    engine::Destroy(&gameObject());
}

}  // namespace game
