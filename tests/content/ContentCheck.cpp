/*
 * Checks that references between game content resolve: it decodes protobuf records through
 * reflection and looks up what their fields name in a content index. Run first fills id sets from
 * a few tables, then follows the configuration tables and the prefabs, and last compares the
 * language texts. Follow decodes a record, Walk goes down its fields, and CheckField hands those
 * with a rule to CheckName, CheckId or CheckWorldDrop; CheckName may call Follow again for a named
 * record. Findings gather in one shared problem list, which Run returns sorted and without
 * duplicates. CheckSource stands apart: it scans source text for literals, needs only the index
 * and returns its own list.
 */
#include "tests/content/ContentCheck.h"

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <utility>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "ui/framework/UIType.h"

namespace game::test {
namespace {

namespace pb = google::protobuf;
using Kind = ContentCheck::Kind;

// What each referring field names: (message, field) -> kind. A field that is not set, an empty
// name and a 0 where 0 means "none" refer to nothing.
const std::map<std::pair<std::string, std::string>, Kind>& Rules() {
    // The key is the unqualified message name plus the field name, so messages of the same short
    // name share a rule. The names ending in "Entry" are the entry messages protobuf makes for map
    // fields: for a map, the rule sits on the entry's "value". A field with no rule here is not
    // checked, though Walk still descends into it when it is a message.
    static const std::map<std::pair<std::string, std::string>, Kind> rules = {
        // object templates
        {{"AttDataConfig", "reviveEffect"}, Kind::Template},
        {{"AttDataConfig", "addDamageEffect"}, Kind::Template},
        {{"AttDataConfig", "wudieffect"}, Kind::Template},
        {{"EntityData", "resName"}, Kind::Template},
        {{"ActorPhysicsData", "resname"}, Kind::Template},
        {{"ActorWeaponData", "clipbar"}, Kind::Template},
        {{"LifeAttributeData", "textName"}, Kind::Template},
        {{"LifeAttributeData", "hphud"}, Kind::Template},
        {{"EnergyAttributeData", "energybar"}, Kind::Template},
        {{"EnergyAttributeData", "energyEffect"}, Kind::Template},
        {{"BuffData", "effRes"}, Kind::Template},
        {{"SigleBullet", "bulletMainRes"}, Kind::Template},
        {{"SigleBullet", "collisioneff"}, Kind::Template},
        {{"ShrapnelBullet", "bulletMainRes"}, Kind::Template},
        {{"ShrapnelBullet", "collisioneff"}, Kind::Template},
        {{"BurningFloorBullet", "bulletMainRes"}, Kind::Template},
        {{"BurningFloorBullet", "collisioneff"}, Kind::Template},
        {{"SplitBullet", "bulletMainRes"}, Kind::Template},
        {{"SplitBullet", "collisioneff"}, Kind::Template},
        {{"BulletPhysicsData", "collisionname"}, Kind::Template},
        {{"SingleDamage", "hiteff"}, Kind::Template},
        {{"ContinueDamage", "continueeff"}, Kind::Template},
        {{"ExplodeDamage", "damageeff"}, Kind::Template},
        {{"ModuleGroupConfig", "endpoint"}, Kind::Template},
        {{"TranslationSwitchMapData", "effectOut"}, Kind::Template},
        {{"TranslationSwitchMapData", "effectIn"}, Kind::Template},
        {{"LevelStartStateData", "effectIn"}, Kind::Template},
        {{"MonsterLoaderData", "loadeffect"}, Kind::Template},
        {{"MonsterLoaderData", "transeffect"}, Kind::Template},
        {{"MapItem", "resName"}, Kind::Template},
        {{"WeaponData", "weaponres"}, Kind::Template},
        {{"ItemData", "lootName"}, Kind::Template},
        // records that are walked in turn
        {{"SummonData", "summonName"}, Kind::Entity},
        {{"MonsterSplitData", "monsterName"}, Kind::Entity},
        {{"MonsterNamesEntry", "value"}, Kind::Entity},
        {{"GameLevelData", "maps"}, Kind::MapRecord},
        {{"GameLevelData", "cubegroup"}, Kind::ModuleGroup},
        {{"ModuleListEntry", "value"}, Kind::MapItem},
        {{"GameModeData", "levelDatas"}, Kind::Chapter},
        {{"GameModeConfig", "tutorial"}, Kind::Chapter},
        {{"ItemData", "resName"}, Kind::ItemRes},
        // pictures, materials, sounds, icons
        {{"FloorData", "linePic"}, Kind::Picture},
        {{"FloorData", "conerOutPic"}, Kind::Picture},
        {{"FloorData", "conerInPic"}, Kind::Picture},
        {{"FloorData", "sidePic"}, Kind::Picture},
        {{"MaterialPart", "texture"}, Kind::Picture},
        {{"ColliderPart", "material"}, Kind::PhysicMaterial},
        {{"LinerTrailData", "physicsmat"}, Kind::PhysicMaterial},
        {{"ParabolaTrailData", "physicsmat"}, Kind::PhysicMaterial},
        {{"TrackTrailData", "physicsmat"}, Kind::PhysicMaterial},
        {{"CurveTrailData", "physicsmat"}, Kind::PhysicMaterial},
        {{"BoomerangTrailData", "physicsmat"}, Kind::PhysicMaterial},
        {{"DelayTrackTrailData", "physicsmat"}, Kind::PhysicMaterial},
        {{"GameLevelData", "bgm"}, Kind::Sound},
        {{"AttData", "iconName"}, Kind::Icon},
        {{"BuffData", "iconRes"}, Kind::Icon},
        {{"EnergyAttributeData", "energyskillicon"}, Kind::Icon},
        {{"GameLevelData", "icon"}, Kind::Icon},
        {{"ItemData", "iconName"}, Kind::Icon},
        {{"ItemData", "boardName"}, Kind::Board},
        {{"RuneData", "iconName"}, Kind::Icon},
        {{"TalentData", "iconName"}, Kind::Icon},
        {{"TalentData", "diIconName"}, Kind::Icon},
        {{"TaskData", "taskIcon"}, Kind::Icon},
        {{"AchievementData", "taskIcon"}, Kind::Icon},
        // texts
        {{"AttData", "nameID"}, Kind::Text},
        {{"AttData", "inforID"}, Kind::Text},
        {{"BuffData", "buffNameID"}, Kind::Text},
        {{"BuffData", "buffDesId"}, Kind::Text},
        {{"EnergyAttributeData", "skillNameID"}, Kind::Text},
        {{"EnergyAttributeData", "skillDesID"}, Kind::Text},
        {{"GameLevelData", "levelNameID"}, Kind::Text},
        {{"ItemData", "nameId"}, Kind::Text},
        {{"ItemData", "desId"}, Kind::Text},
        {{"ItemData", "resdesId"}, Kind::Text},
        {{"RuneData", "nameId"}, Kind::Text},
        {{"RuneData", "desId"}, Kind::Text},
        {{"TalentData", "nameId"}, Kind::Text},
        {{"TalentData", "desId"}, Kind::Text},
        {{"TaskData", "nameId"}, Kind::Text},
        {{"TaskData", "desId"}, Kind::Text},
        {{"AchievementData", "nameId"}, Kind::Text},
        {{"AchievementData", "desId"}, Kind::Text},
        {{"DispatchTaskData", "nameID"}, Kind::Text},
        {{"DispatchTaskData", "desID"}, Kind::Text},
        // items and loot
        {{"LootData", "itemid"}, Kind::Item},
        {{"LevelRewardData", "rewardItemIds"}, Kind::Item},
        {{"TaskData", "rewardItemIds"}, Kind::Item},
        {{"AchievementData", "rewardItemIds"}, Kind::Item},
        {{"TaskDalayReward", "rewardItemIds"}, Kind::Item},
        {{"DispatchTaskData", "rewardIDs"}, Kind::Item},
        {{"IdleData", "itemIds"}, Kind::Item},
        {{"CostItemData", "itemdataid"}, Kind::Item},
        {{"LootPoor", "poorids"}, Kind::LootTable},
        {{"MonsterLootEntry", "value"}, Kind::WorldDrop},
        {{"GameModeData", "monsterPotions"}, Kind::WorldDrop},
        // bullets and damages
        {{"AttDataConfig", "trackMessileID"}, Kind::Bullet},
        {{"AttDataConfig", "explorDamageIDs"}, Kind::Damage},
        {{"AttDataConfig", "bulletExplorIDs"}, Kind::Damage},
        {{"ShrapnelBullet", "mainid"}, Kind::Bullet},
        {{"ShrapnelBullet", "sonid"}, Kind::Bullet},
        {{"BurningFloorBullet", "floorBulletID"}, Kind::Bullet},
        {{"SplitBullet", "splitBulletID"}, Kind::Bullet},
        {{"ShootBulletsData", "bulletID"}, Kind::Bullet},
        {{"ShootParabolaData", "bulletID"}, Kind::Bullet},
        {{"ShootParabolaGroupData", "bulletID"}, Kind::Bullet},
        {{"SummonSkyBulletData", "bulletID"}, Kind::Bullet},
        {{"WeaponData", "bulletID"}, Kind::Bullet},
        {{"BulletData", "damagelist"}, Kind::Damage},
        {{"ActorPhysicsData", "damagelist"}, Kind::Damage},
        {{"BulletPhysicsData", "damagelist"}, Kind::Damage},
        {{"ContinueDamage", "damagelist"}, Kind::Damage},
        {{"ExplodeDamage", "damagelist"}, Kind::Damage},
        // scenes, screens, attributes shown on screens
        {{"GameModeData", "sceneDatas"}, Kind::Scene},
        {{"ShowUIInforData", "uitype"}, Kind::Screen},
        {{"CloseUITriggerData", "checkuitype"}, Kind::Screen},
        {{"EquipData", "baseAtt"}, Kind::AttDisplay},
        {{"EquipData", "attDatas"}, Kind::AttDisplay},
        {{"ActorData", "attType"}, Kind::AttDisplay},
        {{"TalentData", "attType"}, Kind::AttDisplay},
        {{"RuneData", "attType"}, Kind::AttDisplay},
    };
    return rules;
}

// What the code names by a literal: a pattern and what its first group names.
struct SourceRule {
    // Plain substring test made before the regex, so a pattern whose hint is absent from a line
    // finds nothing there.
    const char* hint;  // a line without it is not matched (std::regex is slow)
    // Group 1 has to capture the bare name or number, because CheckSource reads nothing else from
    // the match.
    std::regex pattern;
    // Template, Picture, Sound and Icon have their own branch in CheckSource; another kind lands
    // in its default branch, which treats the capture as a text number.
    Kind kind;
};
const std::vector<SourceRule>& SourceRules() {
    // The GetObject and GetTexture2D patterns take the string literal that stands last before the
    // closing parenthesis and allow no nested parentheses or semicolon before it:
    // GetObject(parent, "box_1") yields box_1, while a name held in a variable yields nothing. The
    // two Text patterns capture digits only, as CheckSource turns the capture into an int.
    static const std::vector<SourceRule> rules = {
        {"GetObject(", std::regex(R"re(GetObject\([^;()]*"([A-Za-z0-9_]+)"\s*\))re"), Kind::Template},
        {"GetTexture2D(", std::regex(R"re(GetTexture2D\([^;()]*"([A-Za-z0-9_]+)"\s*\))re"), Kind::Picture},
        {"(\"", std::regex(R"re((?:LoadClip|PlaySound|PlayMusic)\(\s*"([A-Za-z0-9_]+)")re"), Kind::Sound},
        {"\"ui_", std::regex(R"re("(ui_[a-z0-9_]+)")re"), Kind::Icon},
        {"constexpr int k", std::regex(R"re(constexpr int k\w*(?:Text|Title|Hint|Caption|Question)\w* = (\d+);)re"), Kind::Text},
        {"GetText(", std::regex(R"re(GetText\((\d+)\))re"), Kind::Text},
    };
    return rules;
}

// The configuration tables every player needs: asset name -> record type.
const std::map<std::string, std::string> kTables = {
    {"AttDataConfig", "AttDataConfig"},
    {"BuffDataConfig", "BuffDataConfig"},
    {"BulletDataConfig", "BulletDataConfig"},
    {"DispatchTaskDataConfig", "DispatchTaskDataConfig"},
    {"EnergyConfig", "EnergyDataConfig"},
    {"GameModeConfig", "GameModeConfig"},
    {"IapConfig", "IapConfig"},
    {"IdleConfig", "IdleDataConfig"},
    {"ItemConfig", "ItemDataConfig"},
    {"LevelRewardConfig", "LevelRewardConfig"},
    {"LootDataConfig", "LootDataConfig"},
    {"LotteryConfig", "LotteryDataConfig"},
    {"MapDataConfig", "MapDataConfig"},
    {"TalentConfig", "TalentDataConfig"},
    {"TaskConfig", "TaskDataConfig"},
};

// Builds an empty record from its short type name, looked up in the package "rec" among the
// message types compiled into the program. Null means there is no such type. The prototype stays
// with the factory; the caller owns the new message.
std::unique_ptr<pb::Message> NewMessage(const std::string& type) {
    const pb::Descriptor* d = pb::DescriptorPool::generated_pool()->FindMessageTypeByName("rec." + type);
    if (!d) return nullptr;
    const pb::Message* proto = pb::MessageFactory::generated_factory()->GetPrototype(d);
    return proto ? std::unique_ptr<pb::Message>(proto->New()) : nullptr;
}

// Null has two causes, an unknown type or bytes that do not parse. Follow calls NewMessage
// beforehand to tell them apart in its report.
std::unique_ptr<pb::Message> Decode(const std::string& type, const std::string& bytes) {
    std::unique_ptr<pb::Message> m = NewMessage(type);
    if (m && !m->ParseFromString(bytes)) return nullptr;
    return m;
}

// Widens the integer types and enums to one type so that ids can be compared whatever the field's
// width. The index counts only for a repeated field; for a single one it is ignored and callers
// pass 0. A field of a type not listed gives 0, so a new id field of, say, uint64 needs its own
// case here before a rule can check it.
long long IntValue(const pb::Message& m, const pb::FieldDescriptor& f, int i) {
    const pb::Reflection* r = m.GetReflection();
    const bool rep = f.is_repeated();
    switch (f.cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: return rep ? r->GetRepeatedInt32(m, &f, i) : r->GetInt32(m, &f);
        case pb::FieldDescriptor::CPPTYPE_INT64: return rep ? r->GetRepeatedInt64(m, &f, i) : r->GetInt64(m, &f);
        case pb::FieldDescriptor::CPPTYPE_UINT32: return rep ? r->GetRepeatedUInt32(m, &f, i) : r->GetUInt32(m, &f);
        case pb::FieldDescriptor::CPPTYPE_ENUM: return rep ? r->GetRepeatedEnumValue(m, &f, i) : r->GetEnumValue(m, &f);
        default: return 0;
    }
}

// Field reached through the message's own descriptor by name; null when it has none.
const pb::FieldDescriptor* FieldOf(const pb::Message& m, const char* name) {
    return m.GetDescriptor()->FindFieldByName(name);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The placeholders a text has, sorted ("%a %s %s"): the code fills them by name, so a language
// may order them its own way but not drop or add one.
std::string Placeholders(const std::string& text) {
    // Repeated placeholders are kept, so the result compares counts as well as kinds: "%s hits %a"
    // and "%a hits %s" both give "%a %s", but "%s %s" differs from "%s". The loop stops at a '%'
    // in last place, since no letter follows it.
    std::vector<std::string> found;
    for (size_t at = text.find('%'); at != std::string::npos && at + 1 < text.size(); at = text.find('%', at + 1))
        if (text[at + 1] == 's' || text[at + 1] == 'a') found.push_back(text.substr(at, 2));
    std::sort(found.begin(), found.end());
    std::string all;
    for (const std::string& p : found) all += (all.empty() ? "" : " ") + p;
    return all.empty() ? "none" : all;
}

}  // namespace

// LoadTables has to come first, because the id checks made during the walk look in the sets it
// fills; with empty sets, valid ids would be reported. Call Run once per object: nothing here
// clears the walked keys or the loot tables, so a second call would skip the records already
// walked and append the tables again.
std::vector<std::string> ContentCheck::Run() {
    LoadTables();
    for (const auto& [asset, type] : kTables) Follow("configuration", asset, type, true);
    // Takes every prefab in the res bundle, whether or not a record refers to it. The length test
    // keeps the subtraction from wrapping and leaves out a bare ".prefab"; for "box.prefab", 10
    // characters, the suffix is compared from position 3. The name goes to Follow with its
    // extension, which keeps Follow from adding ".bytes".
    for (const auto& [name, bytes] : m_index.res)
        if (name.size() > 7 && name.compare(name.size() - 7, 7, ".prefab") == 0)
            Follow("bundle res", name.substr(0, name.size() - 7) + ".prefab", "PrefabData", false);
    CheckLanguages();
    // std::unique drops only neighbouring equals, so the sort must come before it. Sorting also
    // makes the report independent of the order of the walk.
    std::sort(m_problems.begin(), m_problems.end());
    m_problems.erase(std::unique(m_problems.begin(), m_problems.end()), m_problems.end());
    return m_problems;
}

// Scans one source file line by line and touches neither the id sets nor the shared problem list,
// so it works without a prior Run. A call split over several lines is not matched across the
// break.
std::vector<std::string> ContentCheck::CheckSource(const std::string& file, const std::string& text) const {
    std::vector<std::string> problems;
    int line = 1;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l); ++line) {
        for (const SourceRule& rule : SourceRules()) {
            if (l.find(rule.hint) == std::string::npos) continue;
            // Iterates over all matches, so two calls on one line are both checked.
            for (std::sregex_iterator it(l.begin(), l.end(), rule.pattern), end; it != end; ++it) {
                const std::string name = (*it)[1];
                const std::string where = file + ":" + std::to_string(line) + ": ";
                switch (rule.kind) {
                    case Kind::Template:
                        if (!m_index.Has(name + ".prefab")) problems.push_back(where + "no object template " + Quoted(name));
                        break;
                    case Kind::Picture:
                        if (!m_index.Has(name + ".png")) problems.push_back(where + "no picture " + Quoted(name));
                        break;
                    case Kind::Sound:
                        if (!m_index.HasSound(name)) problems.push_back(where + "no sound clip " + Quoted(name));
                        break;
                    case Kind::Icon:
                        // Stricter than the Icon case in CheckName: here a picture of the same
                        // name does not count as an icon.
                        if (!m_index.icons.count(name)) problems.push_back(where + "no icon " + Quoted(name));
                        break;
                    default:
                        // Reached by the Text rules. The capture is digits only, so std::stoi
                        // finds a number, but the literal has to fit an int. A language with no
                        // texts in the index counts as lacking the text, and so gives one problem
                        // per number found.
                        for (const std::string& lang : ContentIndex::kLanguages) {
                            auto texts = m_index.texts.find(lang);
                            if (texts == m_index.texts.end() || !texts->second.count(std::stoi(name)))
                                problems.push_back(where + "no text " + name + " in language " + lang);
                        }
                        break;
                }
            }
        }
    }
    return problems;
}

// The tables the rules look ids up in.
void ContentCheck::LoadTables() {
    // Gives null when the asset is absent or does not decode, and the block that uses it is then
    // skipped without a report. Nothing is lost, as Run follows the same assets through kTables
    // and reports the cause there; ids looked up in the set left empty are reported as well.
    auto table = [this](const std::string& asset, const std::string& type) -> std::unique_ptr<pb::Message> {
        auto it = m_index.config.find(asset + ".bytes");
        return it == m_index.config.end() ? nullptr : Decode(type, it->second);
    };
    if (auto items = table("ItemConfig", "ItemDataConfig")) {
        // A map field read through reflection looks like a repeated list of entry messages with
        // "key" and "value", which is why the item itself is taken from "value".
        const pb::FieldDescriptor* list = FieldOf(*items, "itemDatas");
        for (int i = 0; list && i < items->GetReflection()->FieldSize(*items, list); ++i) {
            const pb::Message& entry = items->GetReflection()->GetRepeatedMessage(*items, list, i);
            const pb::Message& data = entry.GetReflection()->GetMessage(entry, FieldOf(entry, "value"));
            const long long id = IntValue(data, *FieldOf(data, "ID"), 0);
            // Goes in before the model is looked at: m_items holds all items, m_modelItems the
            // part of them that can lie in the world. CheckWorldDrop relies on the difference
            // between the two.
            m_items.insert(id);
            const std::string model = data.GetReflection()->GetString(data, FieldOf(data, "lootName"));
            const long long type = IntValue(data, *FieldOf(data, "itemType"), 0);
            constexpr long long kWing = 5;  // a secondary weapon has no loot model, whatever it names
            // An item counts as having a model only if it names one, is not of type 5 and the
            // prefab exists. An item of type 5 with an existing "lootName" prefab is therefore in
            // m_items but not in m_modelItems.
            if (!model.empty() && type != kWing && m_index.Has(model + ".prefab")) m_modelItems.insert(id);
        }
    }
    if (auto bullets = table("BulletDataConfig", "BulletDataConfig")) {
        // Both maps have the same shape, so one loop fills both sets. Only the keys matter here;
        // the contents are checked when Run walks the table.
        for (const auto& [field, into] : {std::pair{"bullets", &m_bullets}, std::pair{"damages", &m_damages}}) {
            const pb::FieldDescriptor* map = FieldOf(*bullets, field);
            for (int i = 0; i < bullets->GetReflection()->FieldSize(*bullets, map); ++i) {
                const pb::Message& entry = bullets->GetReflection()->GetRepeatedMessage(*bullets, map, i);
                into->insert(IntValue(entry, *FieldOf(entry, "key"), 0));
            }
        }
    }
    if (auto maps = table("MapDataConfig", "MapDataConfig")) {
        // Gathers the names from all lists of the table, whatever the lists are called, so a new
        // list of map items needs no change here. It does require each filled top-level field to
        // be a repeated message with a "resName"; a plain number or string added at the top level
        // would break the calls below.
        std::vector<const pb::FieldDescriptor*> lists;
        maps->GetReflection()->ListFields(*maps, &lists);
        for (const pb::FieldDescriptor* list : lists)
            for (int i = 0; i < maps->GetReflection()->FieldSize(*maps, list); ++i) {
                const pb::Message& item = maps->GetReflection()->GetRepeatedMessage(*maps, list, i);
                m_mapItems.insert(item.GetReflection()->GetString(item, FieldOf(item, "resName")));
            }
    }
    if (auto loot = table("LootDataConfig", "LootDataConfig")) {
        // A loot table is referred to by its position in this list, not by a key of its own.
        const pb::FieldDescriptor* list = FieldOf(*loot, "levelLoots");
        for (int i = 0; i < loot->GetReflection()->FieldSize(*loot, list); ++i) {
            const pb::Message& t = loot->GetReflection()->GetRepeatedMessage(*loot, list, i);
            const pb::FieldDescriptor* ids = FieldOf(t, "itemid");
            std::vector<long long> items;
            for (int k = 0; k < t.GetReflection()->FieldSize(t, ids); ++k) items.push_back(IntValue(t, *ids, k));
            // A table with no items is added too; leaving it out would shift the index of those
            // after it.
            m_lootTables.push_back(std::move(items));
        }
    }
    if (auto atts = table("AttDataConfig", "AttDataConfig")) {
        const pb::FieldDescriptor* list = FieldOf(*atts, "attDatas");
        for (int i = 0; i < atts->GetReflection()->FieldSize(*atts, list); ++i) {
            const pb::Message& a = atts->GetReflection()->GetRepeatedMessage(*atts, list, i);
            // A record with nameID 0 has no name to show, so it does not make its attribute type
            // displayable. One named record for a type is enough.
            if (IntValue(a, *FieldOf(a, "nameID"), 0) != 0) m_attNamed.insert(IntValue(a, *FieldOf(a, "attType"), 0));
        }
    }
}

// Opens the record a field refers to and walks it. "where" describes the referrer and is used when
// the record is missing or its type unknown; from the decoding step on, reports name the record's
// own file.
void ContentCheck::Follow(const std::string& where, const std::string& asset, const std::string& type, bool config) {
    const std::string key = (config ? "_config/" : "res/") + asset;
    // Marked before the record is opened, so records that refer to each other in a circle end the
    // recursion here. It also means a missing record is reported once, under the first referrer
    // that led to it. The prefix keeps equal names in the two bundles apart.
    if (!m_walked.insert(key).second) return;
    const auto& bundle = config ? m_index.config : m_index.res;
    // Records are named without an extension and prefabs with one: "hero" becomes "hero.bytes",
    // "box.prefab" stays as it is. A name that contains a dot for another reason is taken as a
    // full file name.
    const std::string file = asset.find('.') == std::string::npos ? asset + ".bytes" : asset;
    auto it = bundle.find(file);
    if (it == bundle.end()) {
        Problem(where + ": no " + type + " record " + Quoted(file) + " in the bundle " + (config ? "_config" : "res"));
        return;
    }
    // The message made here is thrown away; it only separates an unknown type from bytes that fail
    // to parse, since Decode answers null to both.
    if (!NewMessage(type)) {
        Problem(where + ": the check knows no record type " + type);
        return;
    }
    std::unique_ptr<pb::Message> m = Decode(type, it->second);
    if (!m) {
        Problem(file + ": does not decode as " + type);
        return;
    }
    // The decoded record must outlive the whole walk, which may open further records through
    // Follow; the local pointer holds it until Walk returns.
    Walk(file, *m);
}

void ContentCheck::Walk(const std::string& asset, const pb::Message& m) {
    std::vector<const pb::FieldDescriptor*> fields;
    // ListFields gives only fields that are set, and repeated ones that are not empty. This is how
    // an unset reference goes unchecked, with no test for it elsewhere.
    m.GetReflection()->ListFields(m, &fields);
    const std::string& type = m.GetDescriptor()->name();
    for (const pb::FieldDescriptor* f : fields) {
        auto rule = Rules().find({type, f->name()});
        // The rule is applied to the field before the walk goes into it, and having a rule does
        // not stop the descent: a pool of world drops is checked as a whole and its own fields are
        // then checked by their rules.
        if (rule != Rules().end()) CheckField(asset, m, *f, rule->second);
        // Only messages lead further down. Map entries are messages too, so this step is what
        // brings the "...Entry" rules into play. The asset name is passed on unchanged, so a
        // problem deep inside still names the file it is in.
        if (f->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        const pb::Reflection* r = m.GetReflection();
        if (f->is_repeated())
            for (int i = 0; i < r->FieldSize(m, f); ++i) Walk(asset, r->GetRepeatedMessage(m, f, i));
        else
            Walk(asset, r->GetMessage(m, f));
    }
}

// Chooses the check by the field's type, not by the kind: strings go to CheckName, messages to
// CheckWorldDrop, the rest to CheckId. A rule whose kind does not suit its field ends in the
// default case of CheckName or CheckId and is reported as a wrong rule.
void ContentCheck::CheckField(const std::string& asset, const pb::Message& m, const pb::FieldDescriptor& f, Kind kind) {
    const std::string where = asset + ": " + m.GetDescriptor()->name() + "." + f.name();
    const pb::Reflection* r = m.GetReflection();
    // A single field is handled as a list of one, for which the index is ignored.
    const int n = f.is_repeated() ? r->FieldSize(m, &f) : 1;
    for (int i = 0; i < n; ++i) {
        // Counts each value looked at, including empty names and zeros that refer to nothing.
        ++m_checked;
        if (f.cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING) {
            const std::string name = f.is_repeated() ? r->GetRepeatedString(m, &f, i) : r->GetString(m, &f);
            if (!name.empty()) CheckName(where, kind, name, m);
        } else if (f.cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
            // The kind is not passed on, so any rule put on a message field is treated as a world
            // drop.
            CheckWorldDrop(where, f.is_repeated() ? r->GetRepeatedMessage(m, &f, i) : r->GetMessage(m, &f));
        } else {
            CheckId(where, kind, IntValue(m, f, i));
        }
    }
}

// Plain assets are looked up in the index, while names of records go to Follow and so get their
// contents checked too. The parent message is needed only for ItemRes, where a neighbouring field
// decides what the name means.
void ContentCheck::CheckName(const std::string& where, Kind kind, const std::string& name, const pb::Message& parent) {
    const auto missing = [&](const std::string& what) { Problem(where + ": no " + what + " " + Quoted(name)); };
    switch (kind) {
        case Kind::Template:
            if (!m_index.Has(name + ".prefab")) missing("object template");
            break;
        case Kind::Entity: Follow(where, name, "EntityData", false); break;
        case Kind::Weapon: Follow(where, name, "WeaponData", false); break;
        case Kind::MapRecord: Follow(where, name, "ModuleMapData", false); break;
        case Kind::ModuleGroup: Follow(where, name, "ModuleGroupConfig", false); break;
        // Chapters are the one kind here that is read from the "_config" bundle; the other records
        // come from "res".
        case Kind::Chapter: Follow(where, name, "GameLevelData", true); break;
        case Kind::MapItem:
            if (!m_mapItems.count(name)) missing("map item of MapDataConfig named");
            break;
        case Kind::ItemRes: {
            // A hero stands for its entity template, a gun for its weapon record; other pieces
            // for an object template.
            const long long type = IntValue(parent, *FieldOf(parent, "itemType"), 0);
            constexpr long long kWeapon = 4, kActor = 14;
            if (type == kActor) Follow(where, name, "EntityData", false);
            else if (type == kWeapon) Follow(where, name, "WeaponData", false);
            else if (!m_index.Has(name + ".prefab")) missing("object template");
            break;
        }
        case Kind::Picture:
            if (!m_index.Has(name + ".png")) missing("picture");
            break;
        case Kind::PhysicMaterial:
            if (!m_index.Has(name + ".physicMaterial")) missing("physics material");
            break;
        case Kind::Sound:
            if (!m_index.HasSound(name)) missing("sound clip");
            break;
        case Kind::Icon:
            if (!m_index.icons.count(name) && !m_index.Has(name + ".png")) missing("icon");
            break;
        case Kind::Board:
            // A board needs seven pictures, the base name and the same name with 1 to 6 added: "b"
            // asks for b, b1 and so on to b6. Each absent frame is reported under its own name,
            // which is why "missing" is not used: it would quote the base name.
            for (const std::string& frame : {name, name + "1", name + "2", name + "3", name + "4", name + "5", name + "6"})
                if (!m_index.icons.count(frame) && !m_index.Has(frame + ".png")) Problem(where + ": no icon " + Quoted(frame));
            break;
        case Kind::Scene:
            if (!m_index.scenes.count(name)) missing("registered scene");
            break;
        default: Problem(where + ": the rule expects a number, the field holds " + Quoted(name)); break;
    }
}

// Whether 0 means "none" depends on the kind: for a bullet it does, for a loot table it is the
// first one, and for the others it is looked up like any other number.
void ContentCheck::CheckId(const std::string& where, Kind kind, long long id) {
    const std::string shown = std::to_string(id);
    switch (kind) {
        case Kind::Text:
            for (const std::string& lang : ContentIndex::kLanguages) {
                // Looked up in each language separately, so a text absent from two languages gives
                // two problems. A language with no texts at all counts as lacking it.
                auto texts = m_index.texts.find(lang);
                if (texts == m_index.texts.end() || !texts->second.count(static_cast<int>(id)))
                    Problem(where + ": no text " + shown + " in language " + lang);
            }
            break;
        case Kind::Item:
            if (!m_items.count(id)) Problem(where + ": no item " + shown + " in ItemConfig");
            break;
        case Kind::LootTable:
            // Valid ids are positions from 0 to size - 1: with three tables, 2 passes and 3 is
            // reported. The sign is tested too, since the id is signed.
            if (id < 0 || id >= static_cast<long long>(m_lootTables.size()))
                Problem(where + ": no loot table " + shown + " in LootDataConfig");
            break;
        case Kind::Bullet:
            if (id != 0 && !m_bullets.count(id)) Problem(where + ": no bullet " + shown + " in BulletDataConfig");
            break;
        case Kind::Damage:
            if (!m_damages.count(id)) Problem(where + ": no damage " + shown + " in BulletDataConfig");
            break;
        case Kind::Screen:
            // A value for which UITypeName gives back just the number itself counts as unknown.
            if (UITypeName(static_cast<UIType>(id)) == shown) Problem(where + ": no screen type " + shown);
            break;
        case Kind::AttDisplay:
            if (!m_attNamed.count(id)) Problem(where + ": attribute type " + shown + " has no named display record in AttDataConfig");
            break;
        default: Problem(where + ": the rule expects a name, the field holds " + shown); break;
    }
}

// A pool of world drops: each loot table it draws from holds only items with a loot model, or
// the drop is skipped with "无法掉落道具" in play.
void ContentCheck::CheckWorldDrop(const std::string& where, const pb::Message& pool) {
    // Any message without a "poorids" field is passed over in silence, since it draws from no
    // table.
    const pb::FieldDescriptor* ids = FieldOf(pool, "poorids");
    if (!ids) return;
    for (int i = 0; i < pool.GetReflection()->FieldSize(pool, ids); ++i) {
        const long long table = IntValue(pool, *ids, i);
        if (table < 0 || table >= static_cast<long long>(m_lootTables.size())) continue;  // the LootTable rule reports it
        // Reports only items that exist but have no model; an id absent from ItemConfig is a
        // different problem and is not reported here. If table 2 holds items 5 and 9, both known,
        // and only 5 has a model, the one problem is about item 9.
        for (long long item : m_lootTables[static_cast<size_t>(table)])
            if (m_items.count(item) && !m_modelItems.count(item))
                Problem(where + ": loot table " + std::to_string(table) + " drops item " + std::to_string(item) +
                        " in the world, and it has no loot model");
    }
}

// Every language has every text, with as many "%s" as the others.
void ContentCheck::CheckLanguages() {
    // The union of the text numbers of all languages, so a text that exists in just one language
    // is still noticed as absent from the others, the first language included.
    std::set<int> all;
    for (const auto& [lang, texts] : m_index.texts)
        for (const auto& [id, text] : texts) all.insert(id);
    // The first language serves as the base for comparing placeholders, so the list of languages
    // must not be empty.
    const auto first = m_index.texts.find(ContentIndex::kLanguages.front());
    for (int id : all)
        for (const std::string& lang : ContentIndex::kLanguages) {
            auto texts = m_index.texts.find(lang);
            // A language with no texts in the index is skipped, which avoids one problem per text;
            // references to texts still report it through CheckId.
            if (texts == m_index.texts.end()) continue;
            auto text = texts->second.find(id);
            if (text == texts->second.end()) {
                Problem("language " + lang + ": no text " + std::to_string(id) + " (other languages have it)");
                continue;
            }
            if (first == m_index.texts.end() || lang == first->first) continue;
            // When the base language lacks the text there is nothing to compare with, and its
            // absence is reported on the base language's own turn. Otherwise "%s hits %a" matches
            // "%a hits %s", while a translation with only "%s" is reported with both lists.
            auto base = first->second.find(id);
            if (base != first->second.end() && Placeholders(base->second) != Placeholders(text->second))
                Problem("language " + lang + ": text " + std::to_string(id) + " has placeholders " + Placeholders(text->second) +
                        ", language " + first->first + " has " + Placeholders(base->second));
        }
}

}  // namespace game::test
