#pragma once
// Names of every pack, group and configuration table, and the loaders of assets and records from
// the bundles in the streaming-assets folder. Configuration records come from the bundle
// "_config"; every other asset from the shared bundle "res", found by name and extension alone.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Image.h"
#include "engine/log/Log.h"

namespace rec {
class PrefabData;
}

namespace game {

class ResLoader {
public:
    static inline const std::string BoundleName = "/res";

    // Packs
    static inline const std::string ActorPack = "actor";
    static inline const std::string ConfigPack = "_config";
    static inline const std::string WeaponPack = "weapon";
    static inline const std::string MapPack = "map";
    static inline const std::string IconPack = "icon";
    static inline const std::string TrapPack = "trap";
    static inline const std::string MonsterPack = "monster";
    static inline const std::string EffectPack = "effect";
    static inline const std::string LevelPack = "level";
    static inline const std::string ModelPack = "model";
    static inline const std::string BulletPack = "bullet";
    static inline const std::string SoundPack = "sound";

    // Groups
    static inline const std::string LevelGroup = "level";
    static inline const std::string MapDataGroup = "mapdata";
    static inline const std::string CubeGroupGroup = "cubegroup";
    static inline const std::string ShopGroup = "shop";
    static inline const std::string ConfigGroup = "config";
    static inline const std::string TextGroup = "text";
    static inline const std::string CurrencyGroup = "currency";
    static inline const std::string EquipGroup = "equip";
    static inline const std::string Attributes = "attributes";
    static inline const std::string TalentGroup = "talent";
    static inline const std::string EntityGroup = "gameentity";
    static inline const std::string CubeGroup = "mapitem";
    static inline const std::string TrapGroup = "trap";
    static inline const std::string PlaneGroup = "plane";
    static inline const std::string ModelGroup = "model";
    static inline const std::string BoardGroup = "board";
    static inline const std::string BuffGroup = "buff";
    static inline const std::string SoundCenter = "soundcenter";
    static inline const std::string BgmGroup = "bgm";
    static inline const std::string ModuleGroup = "modulegroup";
    static inline const std::string GroundGroup = "ground";
    static inline const std::string MonsterGroup = "monster";
    static inline const std::string FloorGroup = "floor";
    static inline const std::string BulletResGroup = "bulletres";
    static inline const std::string HitEffectGroup = "hiteffect";
    static inline const std::string BulletMatGroup = "bulletmat";
    static inline const std::string SkillGroup = "skill";

    // Configuration tables (pack ConfigPack, group ConfigGroup)
    static inline const std::string IdleConfig = "IdleConfig";
    static inline const std::string EnergyConfig = "EnergyConfig";
    static inline const std::string TaskConfig = "TaskConfig";
    static inline const std::string DispatchTaskDataConfig = "DispatchTaskDataConfig";
    static inline const std::string TalentConfig = "TalentConfig";
    static inline const std::string ItemConfig = "ItemConfig";
    static inline const std::string AttDataConfig = "AttDataConfig";
    static inline const std::string BuffDataConfig = "BuffDataConfig";
    static inline const std::string LevelDataConfig = "LevelDataConfig";
    static inline const std::string GameModeConfig = "GameModeConfig";
    static inline const std::string LevelRewardConfig = "LevelRewardConfig";
    static inline const std::string LootDataConfig = "LootDataConfig";
    static inline const std::string MapDataConfig = "MapDataConfig";
    static inline const std::string BulletDataConfig = "BulletDataConfig";
    static inline const std::string LotteryConfig = "LotteryConfig";
    static inline const std::string IapConfig = "IapConfig";
    static inline const std::string GameSound = "gamesound";

    // The raw bytes of resname (extension included) from the pack's bundle: "_config" for
    // ConfigPack, the shared bundle otherwise. Nothing when the bundle or asset is missing.
    static std::optional<std::string> LoadBytes(const std::string& pack, const std::string& resname);
    // How many asset reads were made (tests check that caches hold).
    static long ReadCount();
    // The bundle file a pack's assets come from.
    static std::string BundlePath(const std::string& pack);

    // Object template resname + ".prefab".
    static std::shared_ptr<const rec::PrefabData> GetObject(const std::string& pack, const std::string& group,
                                                            const std::string& resname);
    static std::shared_ptr<const engine::Image> GetTexture2D(const std::string& pack, const std::string& group,
                                                             const std::string& resname);
    static std::shared_ptr<const engine::Image> GetSprite(const std::string& group, const std::string& iconname);
    // GetTexture2D's picture, decoded once per file content and shared: for pictures many maps ask
    // for again. The bytes are read every time, so a changed file is decoded anew.
    static std::shared_ptr<const engine::Image> GetSharedTexture2D(const std::string& resname);
    // A record resname + ".bytes"; null when missing or when the bytes do not decode.
    template <class T>
    static std::shared_ptr<T> GetData(const std::string& pack, const std::string& group, const std::string& resname);
    // Opens a pack's bundle early.
    static void LoadAssetBD(const std::string& pack);
};

}  // namespace game

#include "engine/assets/DecodeRecord.h"

template <class T>
std::shared_ptr<T> game::ResLoader::GetData(const std::string& pack, const std::string&, const std::string& resname) {
    std::optional<std::string> bytes = LoadBytes(pack, resname + ".bytes");
    if (!bytes) return nullptr;
    std::unique_ptr<T> rec = engine::DecodeRecord<T>(*bytes, resname + ".bytes");
    return std::shared_ptr<T>(std::move(rec));
}
