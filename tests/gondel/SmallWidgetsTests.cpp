// The small table widgets on a table with the shipped art: the toggle
// button pressed through the pointer, and the keyed asset loader over the
// shipped catalogue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GondelCardFixture.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetResolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gondel/presentation/KeyedAssetLoader.h"
#include "gondel/presentation/ToggleButton.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "support/PointerInjector.h"

namespace {

// Presses a toggle button through the injected pointer and runs the keyed loader against the
// shipped catalogue. MakeToggle wires a switch that starts off; the tests then compare its sprite,
// size, fill colour and event with what a click or SetIsOn should leave. Clicks need
// WaitOutProtection between them, or the second is swallowed. The loader tests start Load as a
// routine, step frames until it is through and watch the catalogue's reference count.
class SmallWidgetsTest : public GondelCardFixture {
protected:
    // A switch as a template lays it out: the button and fill on one object,
    // the state's sprite on a child, off at first.
    ToggleButton& MakeToggle() {
        engine::GameObject* object =
            engine::GameObject::Create("Switch", &DefaultCanvas().Transform(), true);
        // Kept off while the parts are added and wired, so that they first become active with
        // their references in place.
        object->SetActive(false);
        object->RectTransformOrNull()->SetSizeDelta({120, 120});
        auto& fill = object->AddComponent<engine::Image>();
        auto& button = object->AddComponent<engine::Button>();
        engine::GameObject* icon = engine::GameObject::Create("Icon", &object->Transform(), true);
        auto& image = icon->AddComponent<engine::Image>();
        // The icon lies over the button; if it took the pointer, clicks could land on it instead
        // of on the switch.
        image.SetRaycastTarget(false);
        auto& toggle = object->AddComponent<ToggleButton>();
        toggle._button = engine::Ref<engine::Button>(&button);
        toggle._fillImage = engine::Ref<engine::Image>(&fill);
        toggle._image = engine::Ref<engine::Image>(&image);
        toggle._onImage = engine::AssetResolver::Resolve<engine::Sprite>("NavBar/SwitchOn");
        toggle._offImage = engine::AssetResolver::Resolve<engine::Sprite>("Deal/CardBack");
        // If the sprite were missing, a later comparison with the shown sprite could pass as null
        // against null.
        EXPECT_NE(toggle._onImage, nullptr);
        image.SetSprite(toggle._offImage);
        object->SetActive(true);
        Step();
        return toggle;
    }
    // Past the double-click protection of the last press.
    void WaitOutProtection() { StepFor(engine::Seconds(2)); }

    // The pointer calls back into Step, so a click runs the frames it needs by itself.
    PointerInjector pointer{[this] { Step(); }};
};

TEST_F(SmallWidgetsTest, AToggleClickedOnAndOffShowsItsStateAndReportsIt) {
    ToggleButton& toggle = MakeToggle();
    std::vector<bool> reported;
    toggle._onToggleClicked.AddListener([&](bool on) { reported.push_back(on); });
    engine::Image& image = *toggle._image;

    pointer.Click(toggle.GameObject());
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(image.Sprite(), toggle._onImage);
    // The sprite swap also resizes the icon, here to 72 by 72 and back to 112 by 160 for the off
    // sprite.
    EXPECT_EQ(image.RectTransform()->SizeDelta(), (engine::Vector2{72, 72}))
        << "the on sprite's native size";
    EXPECT_EQ(toggle._fillImage->Color(), toggle._fillImageColorWhenNotToggled);
    EXPECT_EQ(reported, std::vector<bool>{true});

    // No time has passed since the first press, so this one is dropped and neither the state nor
    // the list changes.
    pointer.Click(toggle.GameObject());
    EXPECT_EQ(reported, std::vector<bool>{true}) << "a second press at once is protected";
    WaitOutProtection();
    pointer.Click(toggle.GameObject());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(image.Sprite(), toggle._offImage);
    EXPECT_EQ(image.RectTransform()->SizeDelta(), (engine::Vector2{112, 160}));
    EXPECT_EQ(toggle._fillImage->Color(), toggle._fillImageColorWhenToggled);
    EXPECT_EQ((reported), (std::vector<bool>{true, false}));
}

TEST_F(SmallWidgetsTest, SettingIsOnShowsTheStateRaisesNothingAndTheSameValueChangesNothing) {
    ToggleButton& toggle = MakeToggle();
    int raised = 0;
    toggle._onToggleClicked.AddListener([&](bool) { ++raised; });
    engine::Image& image = *toggle._image;
    // Taken before any call, as the fill must keep this very colour when the value set is the one
    // it already has.
    const engine::Color fillBefore = toggle._fillImage->Color();

    toggle.SetIsOn(false);
    EXPECT_EQ(image.Sprite(), toggle._offImage) << "the current value changes nothing";
    EXPECT_EQ(toggle._fillImage->Color(), fillBefore);
    toggle.SetIsOn(true);
    EXPECT_EQ(image.Sprite(), toggle._onImage);
    EXPECT_EQ(toggle._fillImage->Color(), toggle._fillImageColorWhenNotToggled);
    // Clearing the sprite by hand makes a needless write visible: had the second SetIsOn(true)
    // applied the state again, the sprite would be back.
    image.SetSprite(nullptr);
    toggle.SetIsOn(true);
    EXPECT_EQ(image.Sprite(), nullptr) << "nothing is written again";
    EXPECT_EQ(raised, 0);

    toggle.SetInteractable(false);
    EXPECT_FALSE(toggle._button->Interactable());
    // The toggle is on at this point, so a click that got through would turn it off and raise the
    // event.
    pointer.Click(toggle.GameObject());
    EXPECT_TRUE(toggle.IsOn()) << "a button that is not interactable is not a click";
    EXPECT_EQ(raised, 0);
}

TEST_F(SmallWidgetsTest, TheLoaderMakesTheTemplateAndReleasesItsOwnLoad) {
    engine::AssetCatalog& catalog = World().System<engine::AssetCatalog>();
    const std::string key = "GondelDealAndDiscardCard";
    auto& loader = engine::GameObject::Create("Loader", &DefaultCanvas().Transform(), true)
                       ->AddComponent<KeyedAssetLoader>();
    loader.StartRoutine(loader.Load(key));
    EXPECT_EQ(loader.GameObject().Transform().ChildCount(), 0) << "a keyed load takes a frame";
    // The child count is the sign that the load has finished and the instance was made.
    ASSERT_TRUE(StepUntil([&] { return loader.GameObject().Transform().ChildCount() == 1; },
                          engine::Seconds(1)));
    // The instance bears the plain key as its name, with nothing added.
    EXPECT_EQ(loader.GameObject().Transform().GetChild(0)->GameObject().Name(), key);
    EXPECT_EQ(loader.opHandle().Status(), engine::AssetStatus::Succeeded);
    EXPECT_EQ(loader.opHandle().Key(), key);
    // The one reference is the loader's own, and Release has to give back exactly that.
    EXPECT_EQ(catalog.ReferenceCount(key), 1);

    loader.Release();
    EXPECT_EQ(catalog.ReferenceCount(key), 0) << "its load is released";
    EXPECT_EQ(loader.GameObject().Transform().ChildCount(), 1) << "the instance stays";
}

TEST_F(SmallWidgetsTest, AFailedLoadCreatesNothing) {
    ExpectErrors({"Keyed load failed"});
    auto& loader = engine::GameObject::Create("Loader", &DefaultCanvas().Transform(), true)
                       ->AddComponent<KeyedAssetLoader>();
    // Cleared so that the scan below sees only the lines this load writes.
    Logs().Clear();
    loader.StartRoutine(loader.Load("GondelTest/NoSuchTemplate"));
    // A keyed load takes a frame, so three are enough for a failure to come through.
    StepFrames(3);
    EXPECT_EQ(loader.GameObject().Transform().ChildCount(), 0);
    EXPECT_NE(loader.opHandle().Status(), engine::AssetStatus::Succeeded);
    // The failure may be logged, but no line may name the loader.
    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.message.find("KeyedAssetLoader"), std::string::npos) << line.message;
    // Release is also called on a load that did not succeed and has made no instance.
    loader.Release();
}

}  // namespace
