// The 3D village screen over a placed village on the controller's test
// variant: its buttons laid out where their container keeps them, what it
// listens to, and the village camera's picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/views/Crafting3DVillageUI.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageCamera3D.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RenderTexture.h"

#include "VillageViewsFixture.h"

namespace {

constexpr const char* BUTTON = "Test/Structure3DButton";

class Crafting3DVillageUITest : public VillageViewsFixture {
protected:
    void SetUp() override {
        VillageViewsFixture::SetUp();
        CraftingStructureButtonView::ResetLastButtonPressTime();
        engine::Templates::Register(BUTTON, [] {
            auto root = engine::GameObject::CreateDetached("StructureButton", true);
            root->Transform().SetLocalPosition({7, 8, 0});
            auto& view = root->AddComponent<CraftingStructureButtonView>();
            engine::GameObject* press = engine::GameObject::Create("Press", &root->Transform());
            view.button = &press->AddComponent<engine::Button>();
            return root;
        });
    }

    // A village of three structures with a 3D camera of its own, placed.
    engine::GameObject* PlaceVillage(TestCraftingController& controller) {
        engine::GameObject* village = Village({1, 1, 1});
        engine::GameObject* cameraObject =
            engine::GameObject::Create("VillageCamera", &village->Transform());
        cameraObject->AddComponent<engine::Camera>().SetOrthographic(false);
        cameraObject->AddComponent<CraftingVillageCamera3D>();
        controller.SetVillageInstance(village);
        return village;
    }

    // The screen: a picture under the village view, a container holding a
    // button for structure 1 already, the button template for the others.
    Crafting3DVillageUI& MakeScreen() {
        auto root = engine::GameObject::CreateDetached("Village3DScreen", true);
        engine::GameObject* view =
            engine::GameObject::Create("VillageView", &root->Transform(), true);
        engine::GameObject::Create("Picture", &view->Transform(), true)
            ->AddComponent<engine::RawImage>();
        engine::GameObject* container =
            engine::GameObject::Create("Buttons", &root->Transform(), true);
        engine::GameObject* kept = engine::Templates::Instantiate(BUTTON, &container->Transform());
        kept->Transform().SetLocalPosition({123, 45, 0});
        kept->GetComponent<CraftingStructureButtonView>()->SetStructureIndex(1);
        auto& screen = root->AddComponent<Crafting3DVillageUI>();
        screen.structureButtonTemplate = std::make_shared<engine::Template>(BUTTON);
        screen.structureButtonsContainer = container->RectTransformOrNull();
        screen.villageView = view->RectTransformOrNull();
        screen.interactableOnStart = true;
        screenObject = engine::GameObject::Attach(std::move(root), nullptr);
        keptButton = kept;
        return screen;
    }

    static engine::Vector3 LocalOf(const CraftingStructureButtonView& button) {
        return button.Transform().LocalPosition();
    }

    engine::Ref<engine::GameObject> screenObject;
    engine::Ref<engine::GameObject> keptButton;
};

TEST_F(Crafting3DVillageUITest, CreatedOverAPlacedVillageItLaysOutButtonsWhereTheyStand) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}, {3, 3, 100}, {1, 3, 100}});
    PlaceVillage(controller);
    Crafting3DVillageUI& screen = MakeScreen();
    const auto& buttons = screen.CachedStructureButtonViews();
    ASSERT_EQ(buttons.size(), 3u);
    // The kept button first (it was under the screen), then one made per
    // structure without one, under the container, where the template has it.
    EXPECT_EQ(buttons[0]->StructureIndex(), 1);
    EXPECT_EQ(buttons[1]->StructureIndex(), 0);
    EXPECT_EQ(buttons[2]->StructureIndex(), 2);
    for (const auto& button : buttons)
        EXPECT_EQ(button->Transform().Parent(), screen.structureButtonsContainer.Get());
    EXPECT_EQ(LocalOf(*buttons[1]).x, 7);
    EXPECT_EQ(LocalOf(*buttons[1]).y, 8);
    // Shown but the finished one; none follows its structure.
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(buttons[1]->button->GameObject().ActiveSelf());
    EXPECT_FALSE(buttons[0]->button->GameObject().ActiveSelf());
    EXPECT_TRUE(buttons[2]->button->GameObject().ActiveSelf());
    EXPECT_EQ(LocalOf(*buttons[0]).x, 123);
    EXPECT_EQ(LocalOf(*buttons[0]).y, 45);
}

TEST_F(Crafting3DVillageUITest, ItListensToBuildsOnlyAndOnlyWhileEnabled) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}, {0, 3, 100}, {0, 3, 100}});
    PlaceVillage(controller);
    Crafting3DVillageUI& screen = MakeScreen();
    Step();
    screen.SetStructureButtons(false, true);
    // A newly placed village does not lay the buttons out again.
    controller.OnVillageInstantiated.Invoke();
    StepFor(engine::Seconds(1));
    for (const auto& button : screen.CachedStructureButtonViews())
        EXPECT_FALSE(button->button->GameObject().ActiveSelf());

    std::vector<int32_t> comets;
    engine::ScopedSubscription finished =
        BaseCraftingVillageUI::OnCometFinished.AddScoped([&](int32_t i) { comets.push_back(i); });
    // A failed build: no comet, the tier check and OnCometFinished(-1).
    controller.OnStructureBuilt.Invoke(nullptr);
    EXPECT_EQ(comets, std::vector<int32_t>{-1});
    EXPECT_EQ(controller.jackpotChecks, std::vector<bool>{true});
    screen.SetEnabled(false);
    controller.OnStructureBuilt.Invoke(nullptr);
    EXPECT_EQ(comets.size(), 1u);
}

TEST_F(Crafting3DVillageUITest, ThePictureShowsWhatEachPlacedVillagesCameraDraws) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}});
    PlaceVillage(controller);
    Crafting3DVillageUI& screen = MakeScreen();
    Step();
    ASSERT_NE(screen.VillagePicture(), nullptr);
    engine::Camera* first = BaseCraftingVillageCamera::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->TargetTexture(), nullptr);
    EXPECT_EQ(screen.VillagePicture()->RenderTexture(), first->TargetTexture());

    // Compared by what they belong to: the store may give the new camera the
    // old one's place.
    const engine::Ref<engine::Camera> firstCamera(first);
    engine::Destroy(controller.VillageInstance());
    Step();
    EXPECT_EQ(firstCamera.Get(), nullptr);
    engine::GameObject* village = PlaceVillage(controller);
    Step();
    engine::Camera* second = BaseCraftingVillageCamera::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GameObject().Transform().Parent(), &village->Transform());
    EXPECT_EQ(screen.VillagePicture()->RenderTexture(), second->TargetTexture());
}

}  // namespace
