/*
 * Checks the look that UISkin gives the interface: the nine-slice images, text contrast on its
 * colours, the quality colours and the tint of buttons. The image and colour tests call UISkin
 * directly and measure pixels or contrast ratios. The button tests dress a real button and call
 * LateUpdate on its tint by hand after each change, because that is where the image colour is
 * worked out from the button's state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIResources.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UISkinTint.h"

namespace game::test {
namespace {

using Part = UISkin::Part;

// Turns an sRGB channel from 0 to 1 into linear light, as luminance must be summed linearly. For
// example, 0.5 becomes about 0.214.
float Linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The weights add up to 1, so white gives 1 and black 0. Alpha plays no part.
float Luminance(engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
// The lighter colour always goes on top of the fraction, so the order of arguments does not
// matter. Black and white give 1.05 / 0.05 = 21, and equal colours give 1.
float Contrast(engine::Color a, engine::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Pixels lie row by row with four bytes each, so in an image 8 wide, (2, 1) starts at byte (8 + 2)
// * 4 = 40. The coordinates must lie inside the image.
const uint8_t* Pixel(const engine::Image& img, int x, int y) {
    return &img.rgba[static_cast<size_t>((y * img.width + x) * 4)];
}

TEST(UISkinTest, EveryPartIsARoundedShadedNineSlice) {
    for (Part part : {Part::Panel, Part::Card, Part::Button, Part::Bar, Part::Field, Part::Round}) {
        SCOPED_TRACE(static_cast<int>(part));
        auto img = UISkin::Sprite(part);
        ASSERT_TRUE(img);
        ASSERT_GT(img->width, 0);
        EXPECT_EQ(img, UISkin::Sprite(part)) << "made once and shared";
        // Slicing needs the borders to leave a middle; rounded corners are see-through.
        EXPECT_LT(2 * UISkin::Border(part), static_cast<float>(img->width));
        EXPECT_EQ(Pixel(*img, 0, 0)[3], 0);
        const int mid = img->width / 2;
        EXPECT_EQ(Pixel(*img, mid, mid)[3], 255);
        // The border is darker than the fill next to it.
        EXPECT_LT(Pixel(*img, mid, 0)[0], Pixel(*img, mid, mid)[0]);
    }
}

TEST(UISkinTest, TextOnEverySkinColourHasReadableContrast) {
    std::vector<engine::Color> backgrounds{UISkin::kBackground, UISkin::kPanel,  UISkin::kCard,     UISkin::kCardLight,
                                           UISkin::kAccent,     UISkin::kGood,   UISkin::kSecondary, UISkin::kDanger,
                                           UISkin::kMuted,      UISkin::kTrack,  engine::Color::white()};
    for (int q = 0; q < 6; ++q) backgrounds.push_back(UISkin::QualityColor(q));
    for (engine::Color bg : backgrounds) {
        SCOPED_TRACE(testing::Message() << bg.r << " " << bg.g << " " << bg.b);
        // 4.5 to 1 is the usual accessibility minimum for text of normal size.
        EXPECT_GE(Contrast(UISkin::TextOn(bg), bg), 4.5f);
    }
}

TEST(UISkinTest, QualityColoursDifferAndClampOutOfRange) {
    for (int q = 1; q < 6; ++q) EXPECT_FALSE(UISkin::QualityColor(q) == UISkin::QualityColor(q - 1));
    // Values below 0 take the first colour and values above 5 the last.
    EXPECT_EQ(UISkin::QualityColor(-3), UISkin::QualityColor(0));
    EXPECT_EQ(UISkin::QualityColor(99), UISkin::QualityColor(5));
}

// A button dressed in the accent colour in a fresh world, with the image and tint it was given.
class DressedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::SceneObject* obj = engine::SceneObject::Create("button");
        image = obj->AddComponent<engine::UIImage>();
        button = obj->AddComponent<engine::Button>();
        UISkin::DressButton(*button, *image, UISkin::kAccent);
        tint = obj->GetComponent<UISkinTint>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use tint
        // without checking it.
        ASSERT_NE(tint, nullptr);
    }
    void TearDown() override {
        // This switch is global. Restoring it here keeps it from leaking into later tests, even
        // when a check fails halfway.
        engine::UIResources::SetPicturesShown(true);
        engine::World::Get().Reset();
    }
    engine::UIImage* image = nullptr;
    engine::Button* button = nullptr;
    UISkinTint* tint = nullptr;
};

TEST_F(DressedButtonTest, ButtonsShowPressedAndDisabledAndKeepAColourSetByTheScreen) {
    EXPECT_EQ(image->type(), engine::UIImage::Type::Sliced);

    tint->LateUpdate();
    EXPECT_EQ(image->color(), UISkin::kAccent);
    engine::PointerEventData press;
    button->OnPointerDown(press);
    tint->LateUpdate();
    EXPECT_EQ(image->color(), UISkinTint::Pressed(UISkin::kAccent));
    button->OnPointerUp(press);
    button->SetInteractable(false);
    tint->LateUpdate();
    EXPECT_EQ(image->color(), UISkinTint::Disabled(UISkin::kAccent));
    EXPECT_LT(image->color().a, UISkin::kAccent.a);

    // A screen that recolours the button: the new colour is what it rests at.
    button->SetInteractable(true);
    // The image still holds the disabled tint when the screen writes its own colour. The tint must
    // accept that as the new resting colour and not put the accent back.
    image->SetColor(UISkin::kGood);
    tint->LateUpdate();
    EXPECT_EQ(image->color(), UISkin::kGood);
}

TEST_F(DressedButtonTest, ARunShowingNoPicturesLeavesButtonColoursAsTheyAre) {
    engine::UIResources::SetPicturesShown(false);
    // The button changes state while tinting is off. The tint must not count this as handled, or
    // it would have nothing to catch up on below.
    button->SetInteractable(false);
    tint->LateUpdate();
    EXPECT_EQ(image->color(), UISkin::kAccent);

    engine::UIResources::SetPicturesShown(true);  // shown again: the tint catches up
    tint->LateUpdate();
    EXPECT_EQ(image->color(), UISkinTint::Disabled(UISkin::kAccent));
}

}  // namespace
}  // namespace game::test
