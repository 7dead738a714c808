// The animated material of a card image: its own copy per image, the
// animated floats written by name every frame, and idle frames left idle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "gondel/flow/match/GondelFixture.h"
#include "gondel/presentation/table/AnimationReadyMaterial.h"
#include "support/UiTestHelpers.h"

namespace {

// Checks how a component feeds animated floats into an image's material. The fixture builds images
// whose driver holds the shared template material and two property names, and the tests change the
// driver's floats, step frames and read the values back from the image's material. Names are given
// bare to the driver and read with an underscore from the material, so "Glow" arrives as "_Glow".
// The last test needs an offscreen renderer and is skipped without one.
class AnimationReadyMaterialTest : public GondelFixture {
protected:
    // An image driven by an AnimationReadyMaterial on the template material
    // with the properties "Glow" and "Warp".
    AnimationReadyMaterial& Driven(engine::Transform& parent, const char* name, float x) {
        engine::Image& image = MakeImage(parent, name, engine::Rect(x, 10, 40, 60));
        // The object is off while the driver is added and filled in, so it first becomes active
        // with its material, image and names in place.
        image.GameObject().SetActive(false);
        auto& driver = image.GameObject().AddComponent<AnimationReadyMaterial>();
        driver.material = templateMaterial;
        driver._image = engine::Ref<engine::Image>(&image);
        driver.propertyName1 = "Glow";
        driver.propertyName2 = "Warp";
        image.GameObject().SetActive(true);
        return driver;
    }
    static engine::Image& ImageOf(AnimationReadyMaterial& driver) { return *driver._image.Get(); }

    engine::Material templateMaterial{"Gondel/CardGlow"};
};

TEST_F(AnimationReadyMaterialTest, EachImageGetsItsOwnCopyAndTheAnimatedValues) {
    templateMaterial.SetFloat("_Glow", 0.25f);
    UiRoot ui = MakeUi();
    AnimationReadyMaterial& a = Driven(*ui.rect, "A", 10);
    AnimationReadyMaterial& b = Driven(*ui.rect, "B", 60);
    ASSERT_NE(ImageOf(a).SharedMaterial(), nullptr);
    EXPECT_NE(ImageOf(a).SharedMaterial(), ImageOf(b).SharedMaterial());
    EXPECT_EQ(ImageOf(a).SharedMaterial()->Shader(), "Gondel/CardGlow");
    // No frame has run yet, so the copy still has the template's own 0.25.
    EXPECT_FLOAT_EQ(ImageOf(a).SharedMaterial()->GetFloat("_Glow"), 0.25f);

    a.floatProperty1 = 0.75f;
    a.floatProperty2 = 2.0f;
    Step();
    EXPECT_FLOAT_EQ(ImageOf(a).SharedMaterial()->GetFloat("_Glow"), 0.75f);
    EXPECT_FLOAT_EQ(ImageOf(a).SharedMaterial()->GetFloat("_Warp"), 2.0f);
    // The step wrote b's own first float, still 0, over the 0.25 its copy began with; a's 0.75 did
    // not reach it.
    EXPECT_FLOAT_EQ(ImageOf(b).SharedMaterial()->GetFloat("_Glow"), 0.0f);
    EXPECT_FLOAT_EQ(templateMaterial.GetFloat("_Glow"), 0.25f);

    // An image that lost its material gets a fresh copy.
    ImageOf(b).SetSharedMaterial(nullptr);
    b.floatProperty1 = 0.5f;
    Step();
    ASSERT_NE(ImageOf(b).SharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(ImageOf(b).SharedMaterial()->GetFloat("_Glow"), 0.5f);
}

TEST_F(AnimationReadyMaterialTest, ATemplateAuthorsTheMaterialAndItsAnimatedValue) {
    UiRoot ui = MakeUi();
    engine::GameObject* object = engine::Instantiate("GondelTest/AnimatedMaterial", ui.rect);
    ASSERT_NE(object, nullptr);
    auto* driver = object->GetComponent<AnimationReadyMaterial>();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->material.Shader(), "Gondel/CardGlow");
    Step();
    const auto& material = object->GetComponent<engine::Image>()->SharedMaterial();
    ASSERT_NE(material, nullptr);
    // With a material in place, checkMaterial hands back the image's own and makes no second copy.
    EXPECT_EQ(material.get(), driver->checkMaterial().get());
    // The animated 0.6 replaces the authored 0.25 in the copy alone; the driver's template still
    // reads 0.25 below.
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 0.6f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Cutoff"), 0.1f);
    EXPECT_EQ(material->GetColor("_Color"), (engine::Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_FLOAT_EQ(driver->material.GetFloat("_Glow"), 0.25f);
}

TEST_F(AnimationReadyMaterialTest, UnchangedValuesLeaveAnIdleFrameIdle) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(200, 100);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    UiRoot ui = MakeUi();
    AnimationReadyMaterial& driver = Driven(*ui.rect, "Card", 10);
    driver.floatProperty1 = 1;
    // The first frames write the new value and draw it; version and frame count are taken after
    // they settle.
    StepFrames(3);
    const uint64_t version = ImageOf(driver).SharedMaterial()->Version();
    const int64_t frames = renderer->FrameCount();
    StepFrames(5);
    EXPECT_EQ(ImageOf(driver).SharedMaterial()->Version(), version);
    // An equal frame count means that five steps drew nothing, so rewriting an unchanged float
    // must not mark the material or the canvas as changed.
    EXPECT_EQ(renderer->FrameCount(), frames);
    driver.floatProperty1 = 0.5f;
    StepFrames(2);
    EXPECT_GT(ImageOf(driver).SharedMaterial()->Version(), version);
}

}  // namespace
