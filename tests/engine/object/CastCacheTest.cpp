#include "engine/object/CastCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using engine::CachedCast;

// A small zoo with every shape of class tree the runtime cast handles differently: single and
// multiple inheritance, an interface at a non-zero offset, a base reached twice (ambiguous), a
// virtual base, a private base.
struct Base {
    virtual ~Base() = default;
    int b = 0;
};
struct Face {
    virtual ~Face() = default;
    int f = 0;
};
struct Other {
    virtual ~Other() = default;
};
struct Single : Base {};
struct Deeper : Single {};
struct WithFace : Base, Face {};
struct FaceFirst : Face, Base {};
struct LeftB : Base {};
struct RightB : Base {};
struct Twice : LeftB, RightB {};  // two Base subobjects: a cast to Base from outside is ambiguous
struct VLeft : virtual Base {};
struct VRight : virtual Base {};
struct Diamond : VLeft, VRight, Face {};
struct Hidden : Base, private Face {};

template <class To, class From>
void ExpectSame(From* p, const std::string& what) {
    To* expected = dynamic_cast<To*>(p);
    // Twice: the first fills the table, the second answers from it.
    EXPECT_EQ(CachedCast<To>(p), expected) << what << " (first)";
    EXPECT_EQ(CachedCast<To>(p), expected) << what << " (remembered)";
}

// Every target type from one source pointer.
template <class From>
void ExpectAllTargets(From* p, const std::string& what) {
    ExpectSame<Base>(p, what + " -> Base");
    ExpectSame<Face>(p, what + " -> Face");
    ExpectSame<Other>(p, what + " -> Other");
    ExpectSame<Single>(p, what + " -> Single");
    ExpectSame<Deeper>(p, what + " -> Deeper");
    ExpectSame<WithFace>(p, what + " -> WithFace");
    ExpectSame<FaceFirst>(p, what + " -> FaceFirst");
    ExpectSame<Twice>(p, what + " -> Twice");
    ExpectSame<VLeft>(p, what + " -> VLeft");
    ExpectSame<Diamond>(p, what + " -> Diamond");
    ExpectSame<Hidden>(p, what + " -> Hidden");
    ExpectSame<const Face>(static_cast<const From*>(p), what + " -> const Face");
}

TEST(CastCacheTest, AnswersAsTheRuntimeCastForEveryShapeOfClassTree) {
    Single single;
    Deeper deeper;
    WithFace withFace;
    FaceFirst faceFirst;
    Twice twice;
    Diamond diamond;
    Hidden hidden;
    Other other;
    // Through each base a program might hold the object by, so the source subobject sits at
    // different offsets of the same dynamic type.
    ExpectAllTargets<Base>(&single, "Single as Base");
    ExpectAllTargets<Base>(&deeper, "Deeper as Base");
    ExpectAllTargets<Base>(&withFace, "WithFace as Base");
    ExpectAllTargets<Face>(&withFace, "WithFace as Face");
    ExpectAllTargets<Base>(&faceFirst, "FaceFirst as Base");
    ExpectAllTargets<Face>(&faceFirst, "FaceFirst as Face");
    ExpectAllTargets<Base>(static_cast<LeftB*>(&twice), "Twice as its left Base");
    ExpectAllTargets<Base>(static_cast<RightB*>(&twice), "Twice as its right Base");
    ExpectAllTargets<Base>(&diamond, "Diamond as Base");
    ExpectAllTargets<Face>(&diamond, "Diamond as Face");
    ExpectAllTargets<Base>(&hidden, "Hidden as Base");
    ExpectAllTargets<Other>(&other, "Other");
    EXPECT_EQ(CachedCast<Face>(static_cast<Base*>(nullptr)), nullptr);
}

TEST(CastCacheTest, EachObjectGetsItsOwnAddressAndManyTypesStillAnswerRight) {
    // More kinds than the table has places, asked in turns, so answers are pushed out and found again.
    std::vector<std::unique_ptr<Base>> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(std::make_unique<Single>());
        objects.push_back(std::make_unique<Deeper>());
        objects.push_back(std::make_unique<WithFace>());
        objects.push_back(std::make_unique<FaceFirst>());
        objects.push_back(std::make_unique<Diamond>());
        objects.push_back(std::make_unique<Hidden>());
    }
    for (int round = 0; round < 3; ++round)
        for (const auto& o : objects) {
            EXPECT_EQ(CachedCast<Face>(o.get()), dynamic_cast<Face*>(o.get()));
            EXPECT_EQ(CachedCast<WithFace>(o.get()), dynamic_cast<WithFace*>(o.get()));
            EXPECT_EQ(CachedCast<Single>(o.get()), dynamic_cast<Single*>(o.get()));
        }
}

// While a class's constructor or destructor runs, the object counts as that class.
struct Probe : Base {
    Probe() { Look(); }
    ~Probe() override { Look(); }
    void Look() {
        Base* self = this;
        seen.push_back(CachedCast<Face>(self) == dynamic_cast<Face*>(self) &&
                       CachedCast<Probe>(self) == dynamic_cast<Probe*>(self));
        asFace.push_back(CachedCast<Face>(self) != nullptr);
    }
    static inline std::vector<bool> seen, asFace;
};
struct ProbedWithFace : Probe, Face {};

TEST(CastCacheTest, ObjectsUnderConstructionOrDestructionCountAsTheClassBeingBuilt) {
    Probe::seen.clear();
    Probe::asFace.clear();
    {
        ProbedWithFace built;
        Base* whole = &built;
        EXPECT_NE(CachedCast<Face>(whole), nullptr);  // the finished object has its Face
        EXPECT_EQ(CachedCast<Face>(whole), static_cast<Face*>(&built));
    }
    ASSERT_EQ(Probe::seen.size(), 2u);
    EXPECT_TRUE(Probe::seen[0] && Probe::seen[1]);
    EXPECT_FALSE(Probe::asFace[0]);  // during Probe's constructor there is no Face yet
    EXPECT_FALSE(Probe::asFace[1]);  // nor during its destructor
}

}  // namespace
