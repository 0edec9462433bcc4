// Weapons: mounting, the clip and its gauge, replacing and removing, the reload, and the gun's
// shot with its extra parallel and slanted bullets.
#include <algorithm>
#include <cmath>

#include "WeaponData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorCommand.h"
#include "combat/trails/Trail.h"
#include "combat/weapons/ClipBar.h"
#include "combat/weapons/ReloadBar.h"
#include "combat/weapons/Weapon.h"
#include "engine/ui/UIImage.h"
#include "tests/combat/BulletFixture.h"

namespace game::test {
namespace {

// The gun's bulletID 1 leads to the bullet record here, whose damagelist in turn names damage 1.
// The bullet flies straight.
constexpr const char* kTable = R"(
damages { key: 1 value { id: 1 damageEffectType: 1 singleDamage {} } }
bullets { key: 1 value { id: 1 bulletType: 1 damagelist: 1 shapType: Sphere radius: 0.1
  trailData { trailType: 0 linerTrailData { noCollision: true } } sigleBullet { bulletMainRes: "bt_bullet" } } }
)";

// Skills: 0 stands, 1 fires once, 2 reloads over ten authored frames.
constexpr const char* kSkills = R"(actorSkillData {
  skillDatas { actionDatas { framecount: 30 switchdatas { switchtrigger { triggerType: 1 } actionindex: 0 } } }
  skillDatas { actionDatas { framecount: 2 actionBody: UpperBody actionPriority: 1
    actionEffects { actionType: 9 startfram: 0 endfram: 0 [rec.shootGunBulletsData] {} }
    switchdatas { switchtrigger { triggerType: 1 } actionindex: 1 } } }
  skillDatas { actionDatas { framecount: 10 actionBody: UpperBody actionPriority: 1
    actionEffects { actionType: 5 startfram: 0 endfram: 9 [rec.reloadData] {} }
    switchdatas { switchtrigger { triggerType: 1 } actionindex: 1 } } }
})";

// Arms a hero with a gun built from text and drives it through the hero's skills, so a shot or a
// reload runs as a timed action effect and not as a direct call on the weapon.
class WeaponTest : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        Table(kTable);
    }

    // A hero facing +z with a right and a left hand, and base attributes given as text entries.
    GameEntity* Hero(const std::string& atts) {
        GameEntity* hero = MakeEntity(
            "hero",
            {{GameComType::ActorSkill, kSkills},
             {GameComType::ActorCommand, "actorCommandData {}"},
             {GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 1 value: 10 } " + atts + " }"},
             {GameComType::EntityGroup, "entityGroupData { defaultGroupType: 1 defaultMask: 16 }"},
             {GameComType::ActorWeapon, "actorWeaponData { clipbar: \"bt_clipbar\" }"}},
            {}, [](GameEntity& e) {
                auto* anchor = e.gameObject().AddComponent<ActorAnchor>();
                // The right hand is at x 0.5 and the left at x -0.5, both at height 1. They are
                // children of the hero and so move with it.
                for (auto [type, x] : {std::pair{ActorAnchorType::RightHand, 0.5f}, std::pair{ActorAnchorType::LeftHand, -0.5f}}) {
                    engine::SceneObject* hand = engine::SceneObject::CreateChild(std::string(ActorAnchorTypeName(type)), e.transform());
                    hand->transform().SetLocalPosition({x, 1, 0});
                    anchor->actorAnchorTypes.push_back({type, hand});
                }
            });
        return hero;
    }
    static std::shared_ptr<const rec::WeaponData> Gun(const std::string& extra = "") {
        // Two weapon anchors allow one model for each hand. Skill entries 1 and 2 point at the
        // firing and the reloading skill. The extra text comes last and adds to the record.
        return std::make_shared<rec::WeaponData>(ParseText<rec::WeaponData>(
            "weaponres: \"gun1\" bulletID: 1 weaponatts { key: 2009 value: 5 } weaponToAnchors: 0 weaponToAnchors: 1 weaponskills { key: 1 value: 1 } "
            "weaponskills { key: 2 value: 2 } " + extra));
    }
    // Carries the gun with its attributes in the hero's table, clip full.
    static ActorWeapon* Equip(GameEntity& hero, std::shared_ptr<const rec::WeaponData> gun) {
        // The order matters. The gun must be carried before the attributes are rebuilt, or its own
        // entries would be missing from the totals, and ResetWeapon comes last because it fills
        // the clip from the rebuilt size.
        ActorWeapon* weapons = hero.GetCom<ActorWeapon>();
        weapons->AddWeapon(gun);
        weapons->ChangeCommandSkilByWeapon(*gun);
        hero.GetCom<ActorAttribute>()->ResetHeroAttribute();
        weapons->ResetWeapon();
        return weapons;
    }
    static void Fire(GameEntity& hero) {
        // The firing skill lasts two frames, so three steps finish it and a second call can fire
        // again.
        hero.GetCom<ActorCommand>()->UseSkill(1, {});
        Steps(3);
    }
    static float YawOf(engine::Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }
};

TEST_F(WeaponTest, DualWeaponMountsOneGunOrTwoWithHalvesToEven) {
    // The rounded value is added to the one gun that is always mounted. 0.5 rounds to 0 and leaves
    // one gun, where rounding halves up would give two. 1.5 rounds to 2 but still mounts two guns,
    // as many as the record has anchors.
    for (auto [dual, guns] : {std::pair{0.0f, 1u}, std::pair{0.5f, 1u}, std::pair{1.0f, 2u}, std::pair{1.5f, 2u}}) {
        SCOPED_TRACE(dual);
        GameEntity* hero = Hero("defaultAtts { key: 1001 value: " + std::to_string(dual) + " }");
        ActorWeapon* weapons = Equip(*hero, Gun());
        ASSERT_NE(weapons->GetCurrectWeapon(), nullptr);
        EXPECT_EQ(weapons->GetCurrectWeapon()->ModelCount(), guns);
        EXPECT_NE(weapons->GetCurrectWeapon()->GetWeaponAnchor(0, ActorAnchorType::GunAchor), nullptr);
        // Each case makes its own hero, so the old one is released with its weapon first.
        hero->Release();
    }
}

TEST_F(WeaponTest, TheClipFillsToTheRoundedDownSizeAndTheGaugeFollowsTheShots) {
    GameEntity* hero = Hero("");
    ActorWeapon* weapons = Equip(*hero, Gun("weaponatts { key: 2004 value: 12.7 }"));
    ClipBar* gauge = weapons->GetClipBar();
    ASSERT_NE(gauge, nullptr);
    // 12.7 gives 12 rounds, and the gauge divides by that whole number: a full clip reads exactly
    // 1, and one shot leaves 11/12.
    EXPECT_EQ(weapons->GetCurrectWeapon()->ClipNumer, 12);
    EXPECT_FLOAT_EQ(gauge->Fraction(), 1);
    Fire(*hero);
    EXPECT_EQ(weapons->GetCurrectWeapon()->ClipNumer, 11);
    EXPECT_FLOAT_EQ(gauge->Fraction(), 11.0f / 12);
    Fire(*hero);
    EXPECT_FLOAT_EQ(gauge->Fraction(), 10.0f / 12);
    // One bullet for each shot, as this hero has no attributes for extra bullets.
    EXPECT_EQ(Bullets().size(), 2u);
}

TEST_F(WeaponTest, AClipOfSizeZeroShowsAnEmptyGaugeAndFiresNothing) {
    GameEntity* hero = Hero("");
    ActorWeapon* weapons = Equip(*hero, Gun("weaponatts { key: 2004 value: 0 }"));
    EXPECT_EQ(weapons->GetCurrectWeapon()->ClipNumer, 0);
    // The gauge must give 0 here and not the result of 0/0, which would fail this comparison.
    EXPECT_EQ(weapons->GetClipBar()->Fraction(), 0);
    Fire(*hero);
    EXPECT_TRUE(Bullets().empty());
    // A refused shot takes nothing from the clip, so the count does not drop to -1.
    EXPECT_EQ(weapons->GetCurrectWeapon()->ClipNumer, 0);
    EXPECT_EQ(weapons->GetClipBar()->Fraction(), 0);
}

TEST_F(WeaponTest, AWeaponReplacesTheOldOneAndABadNameKeepsIt) {
    GameEntity* hero = Hero("");
    ActorWeapon* weapons = Equip(*hero, Gun());
    engine::Transform* oldMuzzle = weapons->GetCurrectWeapon()->GetWeaponAnchor(0, ActorAnchorType::GunAchor);
    // The muzzle's parent belongs to the gun's model. The Ref turns false when that object is
    // destroyed, so it shows later whether the old model is still there.
    engine::Ref<engine::SceneObject> oldModel = &oldMuzzle->parent()->gameObject();
    // Has to exist before the failing call so that it catches the logged error.
    engine::LogCapture log;
    EXPECT_FALSE(weapons->AddWeapon("no_such_gun"));
    EXPECT_EQ(log.Count("add weapon error:no_such_gun"), 1);
    EXPECT_EQ(weapons->WeaponCount(), 1u);
    EXPECT_TRUE(oldModel);

    // Carrying a second gun destroys the first one's model and keeps the count at 1. The new
    // record's standSkillID becomes the hero's default skill.
    Equip(*hero, Gun("standSkillID: 2 weaponskills { key: 1 value: 2 }"));
    EXPECT_FALSE(oldModel);
    EXPECT_EQ(weapons->WeaponCount(), 1u);
    const ActorCommand* cmd = hero->GetCom<ActorCommand>();
    EXPECT_EQ(cmd->DefaultSkillID(), 2);
    // Index 1 is past the only weapon, so the current index stays at 0.
    weapons->SwitchWeapon(1);
    EXPECT_EQ(weapons->WeaponIndex, 0);

    weapons->RemoveWeapon();
    EXPECT_EQ(weapons->GetCurrectWeapon(), nullptr);
    int clip = 5;
    // Without a weapon the call reports failure through its return value.
    EXPECT_FALSE(weapons->GetCurrectClip(clip));
    // Removing the weapon leaves an empty skill map, not a null one, and the default skill falls
    // back to 0.
    ASSERT_NE(cmd->CommandSkillIDs(), nullptr);
    EXPECT_TRUE(cmd->CommandSkillIDs()->empty());
    EXPECT_EQ(cmd->DefaultSkillID(), 0);
}

TEST_F(WeaponTest, TheReloadRefillsAtItsEndFrameOnly) {
    GameEntity* hero = Hero("");
    ActorWeapon* weapons = Equip(*hero, Gun("weaponatts { key: 2004 value: 3 }"));
    Fire(*hero);
    Fire(*hero);
    ASSERT_EQ(weapons->GetCurrectWeapon()->ClipNumer, 1);
    ActorCommand* cmd = hero->GetCom<ActorCommand>();
    cmd->UseSkill(2, {});
    // The reload effect runs over frames 0 to 9, so five steps stop in the middle of it.
    Steps(5);
    cmd->RestartMachine();  // cut short
    // Long enough for the first reload to have finished had it gone on, so a late refill would
    // show up here.
    Steps(10);
    EXPECT_EQ(weapons->GetCurrectWeapon()->ClipNumer, 1);
    cmd->UseSkill(2, {});
    // Twelve steps cover all ten frames, and this time the clip goes from 1 back to its size of 3.
    Steps(12);
    EXPECT_EQ(weapons->GetCurrectWeapon()->ClipNumer, 3);
    EXPECT_FLOAT_EQ(weapons->GetClipBar()->Fraction(), 1);
}

TEST_F(WeaponTest, StartingTheReloadBarAgainRestartsItFromEmpty) {
    engine::SceneObject* obj = engine::SceneObject::Create("bar");
    ReloadBar* bar = obj->AddComponent<ReloadBar>();
    bar->StartReload(1);
    // Half of the one-second reload. The bounds are loose, as only a partly filled bar is needed
    // before the restart.
    for (int i = 0; i < 15; ++i) engine::FrameDriver::Get().Frame(1.0f / 30);
    EXPECT_GT(bar->Fill(), 0.4f);
    EXPECT_LT(bar->Fill(), 0.9f);
    bar->StartReload(1);
    // Checked before another frame runs, so the restart itself must empty the bar.
    EXPECT_EQ(bar->Fill(), 0);
    // Ten frames more than the reload needs; the fill stops at 1 and does not run past it.
    for (int i = 0; i < 40; ++i) engine::FrameDriver::Get().Frame(1.0f / 30);
    EXPECT_FLOAT_EQ(bar->Fill(), 1);
    // A template that gives the bar no images gets a plain look, whose fill image shows the fill.
    ASSERT_TRUE(bar->bar);
    ASSERT_TRUE(bar->board);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 1);
}

TEST_F(WeaponTest, ExtraBulletsStandHalfAUnitApartAndSlantInFifteenDegreeSteps) {
    // The offsets are measured from the muzzle and the yaws in degrees from the hero's facing, +z.
    struct Case {
        float forward, slant;
        std::vector<float> offsets;  // sideways from the muzzle, sorted
        std::vector<float> yaws;     // sorted
    };
    // One ordinary bullet plus the extras. Parallel bullets are centred on the muzzle: two at
    // -0.25 and 0.25, three at -0.5, 0 and 0.5. One slanted bullet goes to 7.5 degrees; three go
    // to -22.5, 7.5 and 22.5, beside the straight one at 0. A forward value of -1 cancels the
    // ordinary bullet, so nothing is fired.
    for (const Case& c : {Case{1, 0, {-0.25f, 0.25f}, {0, 0}}, Case{2, 0, {-0.5f, 0, 0.5f}, {0, 0, 0}},
                          Case{0, 1, {0, 0}, {0, 7.5f}}, Case{0, 3, {0, 0, 0, 0}, {-22.5f, 0, 7.5f, 22.5f}},
                          Case{-1, 0, {}, {}}}) {
        SCOPED_TRACE(std::to_string(c.forward) + " " + std::to_string(c.slant));
        GameEntity* hero = Hero("defaultAtts { key: 1006 value: " + std::to_string(c.forward) + " } defaultAtts { key: 1007 value: " +
                                std::to_string(c.slant) + " }");
        ActorWeapon* weapons = Equip(*hero, Gun("weaponatts { key: 2004 value: 5 } weaponatts { key: 2006 value: 10 }"));
        // The gun hangs in a hand beside the hero's centre, so the offsets are taken from the
        // muzzle and not from x 0.
        const float muzzleX = weapons->GetCurrectWeapon()->GetWeaponAnchor(0, ActorAnchorType::GunAchor)->position().x;
        hero->GetCom<ActorCommand>()->UseSkill(1, {});
        Step();
        std::vector<float> offsets, yaws;
        for (BulletPhysics* b : Bullets()) {
            // Launch position and launch velocity are read, so the distance already flown in this
            // step does not matter.
            offsets.push_back(b->GetTrail()->StartPos.x - muzzleX);
            yaws.push_back(YawOf(b->GetTrail()->StartVp));
            EXPECT_NEAR(b->GetTrail()->StartVp.magnitude(), 10, 1e-4);
        }
        // Sorted because the order in which the bullets are created is not part of the test.
        std::sort(offsets.begin(), offsets.end());
        std::sort(yaws.begin(), yaws.end());
        // The sizes must match before the loop indexes the expected lists.
        ASSERT_EQ(offsets.size(), c.offsets.size());
        for (size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_NEAR(offsets[i], c.offsets[i], 1e-4);
            EXPECT_NEAR(yaws[i], c.yaws[i], 1e-3);
        }
        // Bullets outlive the shot, so they are released here or the next case would count them
        // too.
        for (BulletPhysics* b : Bullets()) b->GetGameEntity()->Release();
        hero->Release();
        engine::World::Get().FlushDestroyed();
    }
}

TEST_F(WeaponTest, TheWeaponsAttributesJoinTheHolderAtTheRebuild) {
    GameEntity* hero = Hero("defaultAtts { key: 2006 value: 1 }");
    Equip(*hero, Gun("weaponatts { key: 2006 value: 14 }"));
    // The hero's own 1 and the gun's 14 add up to 15, after the rebuild inside Equip.
    EXPECT_FLOAT_EQ(hero->GetCom<ActorAttribute>()->GetAttribute(AttType::BulletSpeed), 15);
}

}  // namespace
}  // namespace game::test
