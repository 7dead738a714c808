/*
 * Checks that a module can teach bundles a new asset type by handing over a builder function, and
 * that the engine's own types stay out of its reach. Archives are made in memory, loaded through
 * the static Bundles calls, and judged by the built asset or the error text. Both a small test
 * type and the real animator controller take this path. The set of added types is shared static
 * state, so the fixture takes its own entry out again after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An asset type of a module above the engine's assets, as the animator
// controller is: the bundle reads it through the builder that module adds.
struct Palette {
    static constexpr const char* TypeName = "Palette";
    std::string colours;
};

std::shared_ptr<void> BuildPalette(std::span<const uint8_t> bytes, const std::string&,
                                   std::string& error) {
    // The bytes are copied into the string, so the palette does not depend on the span after the
    // call. Returning null with a text in error is how a builder refuses, and the first test finds
    // that text in the bundle's message.
    std::string text(bytes.begin(), bytes.end());
    if (text.empty()) {
        error = "an empty palette";
        return nullptr;
    }
    return std::make_shared<Palette>(Palette{std::move(text)});
}

// Idle has no clip and In plays MedalIn, so a current state length of 0.5 can only come from the
// BadgeIn transition having been taken.
const char* kAnimator = R"({ "format": "gondel-animator/1",
  "parameters": [ { "name": "BadgeIn", "type": "trigger" } ],
  "clips": [ { "name": "MedalIn", "length": 0.5 } ],
  "layers": [ { "name": "Base", "default": "Idle",
    "states": [ { "name": "Idle", "clip": null }, { "name": "In", "clip": "MedalIn" } ],
    "transitions": [ { "from": "Any", "to": "In",
                       "conditions": [ { "param": "BadgeIn", "op": "trigger" } ] } ] } ] })";

// The controller is named by its asset name, so ButtonAnim must match the name under which the
// test adds the controller to the bundle.
const char* kAnimatedTemplate = R"({ "format": "gondel-template/1",
  "root": { "name": "Button",
    "components": [ { "type": "engine.Animator",
                      "fields": { "controller": { "asset": "ButtonAnim" } } } ] } })";

class BundleCarriedTypeTest : public EngineFixture {
protected:
    void TearDown() override {
        // A null builder ends the carrying of the type. Without this the entry would outlive the
        // test, and the first test needs Palette to be unknown when it starts.
        Bundles::SetCarriedType(Palette::TypeName, typeid(Palette), nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(BundleCarriedTypeTest, AnAddedTypeIsCarriedWhileItsBuilderIsSet) {
    ExpectErrors({"refused"});
    BundleBuilder bundle("colours");
    bundle.Asset("Warm", "Palette", "warm.txt", "red,orange");

    // The same archive is loaded before and after the builder is set, so the builder is the one
    // thing that differs between refusal and success.
    BundleResult refused = Bundles::LoadFromMemory(bundle.TarGz());
    ASSERT_FALSE(refused.Succeeded());
    EXPECT_NE(refused.ErrorMessage.find("do not carry"), std::string::npos) << refused.ErrorMessage;

    ASSERT_TRUE(Bundles::SetCarriedType(Palette::TypeName, typeid(Palette), BuildPalette));
    BundleResult loaded = Bundles::LoadFromMemory(bundle.TarGz());
    ASSERT_TRUE(loaded.Succeeded()) << loaded.ErrorMessage;
    auto palette = loaded.AssetBundle->Load<Palette>("Warm");
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->colours, "red,orange");
    // Unloading here matters for the last check of this test, which expects no bundle at all to be
    // loaded after the refused one.
    loaded.AssetBundle->Unload(true);

    // A builder's refusal refuses the whole bundle, with its reason.
    BundleResult bad = Bundles::LoadFromMemory(
        BundleBuilder("empty").Asset("Cold", "Palette", "cold.txt", "").TarGz());
    ASSERT_FALSE(bad.Succeeded());
    EXPECT_NE(bad.ErrorMessage.find("an empty palette"), std::string::npos) << bad.ErrorMessage;
    EXPECT_TRUE(Bundles::Loaded().empty());
}

TEST_F(BundleCarriedTypeTest, TheEnginesOwnTypesCannotBeReplaced) {
    EXPECT_FALSE(Bundles::SetCarriedType("Sprite", typeid(Palette), BuildPalette));
    EXPECT_FALSE(Bundles::SetCarriedType("Template", typeid(Palette), BuildPalette));
    // The refused calls must also leave nothing behind: Sprite is not listed as an added type.
    EXPECT_FALSE(Bundles::AddedCarriedType("Sprite"));
}

TEST_F(BundleCarriedTypeTest, ABundlesAnimatorControllerDrivesTheAnimatorOfItsTemplate) {
    ExpectErrors({"refused", "root is not an object"});
    // The template names its component by the string engine.Animator, so the type has to be
    // registered before the template can be built.
    RegisterEngineTypes(Types::Global());
    BundleResult loaded = Bundles::LoadFromMemory(
        BundleBuilder("race_button")
            .Asset("Button", "Template", "button.json", kAnimatedTemplate)
            .Asset("ButtonAnim", "AnimatorController", "anim.json", kAnimator)
            .TarGz());
    ASSERT_TRUE(loaded.Succeeded()) << loaded.ErrorMessage;
    auto tpl = loaded.AssetBundle->Load<Template>("Button");
    ASSERT_TRUE(tpl);
    GameObject* button = tpl->Instantiate(nullptr);
    ASSERT_NE(button, nullptr);
    auto* animator = button->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->Controller());
    animator->SetTrigger("BadgeIn");
    // A step of zero time is enough for the trigger to be looked at and the transition to be
    // taken.
    animator->Update(Duration::zero());
    EXPECT_DOUBLE_EQ(animator->GetCurrentStateInfo(0).Length(), 0.5);
    Destroy(button);
    loaded.AssetBundle->Unload(true);

    // Text that is no animator refuses the bundle instead of giving an
    // animator without states.
    BundleResult bad = Bundles::LoadFromMemory(
        BundleBuilder("bad_anim").Asset("A", "AnimatorController", "a.json", "[1]").TarGz());
    ASSERT_FALSE(bad.Succeeded());
    EXPECT_NE(bad.ErrorMessage.find("not an animator controller"), std::string::npos)
        << bad.ErrorMessage;
}

}  // namespace
