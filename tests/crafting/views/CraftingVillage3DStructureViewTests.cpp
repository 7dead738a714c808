// The 3D village's structure views and static build buttons on the
// controller's test variant: which level picture a structure gives its
// button, and how the static buttons show, finished or not, and follow a
// build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crafting/views/CraftingStaticStructureButtonView.h"
#include "crafting/views/CraftingVillage3DStructureView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "VillageViewsFixture.h"

namespace {

// Show and Complete hold; the show state before them plays nothing.
constexpr const char* BUTTON_STATES = R"({
  "format": "gondel-animator/1",
  "clips": [ { "name": "In", "length": 0.25, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "BeforeShow",
    "states": [ { "name": "BeforeShow", "clip": null },
                { "name": "Show", "clip": "In" },
                { "name": "Hide", "clip": "In" },
                { "name": "Complete", "clip": null } ],
    "transitions": [] } ] })";

class CraftingVillage3DStructureViewTest : public VillageViewsFixture {
protected:
    void SetUp() override {
        VillageViewsFixture::SetUp();
        CraftingStructureButtonView::ResetLastButtonPressTime();
        buttonStates = engine::AnimatorControllerParser::Parse(BUTTON_STATES, "button");
        ASSERT_NE(buttonStates, nullptr);
    }

    // A picture width pixels wide and 10 high.
    static std::shared_ptr<const engine::Sprite> Picture(int width) {
        auto texture = std::make_shared<engine::Texture>(
            width, 10, engine::TextureFormat::RGBA32,
            std::vector<uint8_t>(static_cast<std::size_t>(width * 10 * 4), 255));
        return engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), 10}, {0.5f, 0.5f});
    }

    // A village of 3D structure views, one per entry, each with that many
    // level children and level pictures; picture p of structure s is
    // 100 * s + 10 * (p + 1) pixels wide, so that every picture has a size
    // of its own. Placed in the active scene.
    engine::GameObject* Village3D(const std::vector<int>& levelCounts) {
        auto root = engine::GameObject::CreateDetached("Village");
        auto& initializer = root->AddComponent<CraftingVillageStructureInitializerView>();
        for (std::size_t s = 0; s < levelCounts.size(); ++s) {
            engine::GameObject* structure =
                engine::GameObject::Create("Structure" + std::to_string(s), &root->Transform());
            auto& structureAnimator = structure->AddComponent<engine::Animator>();
            structureAnimator.SetController(states);
            auto& view = structure->AddComponent<CraftingVillage3DStructureView>();
            view.animator = &structureAnimator;
            for (int level = 0; level < levelCounts[s]; ++level) {
                view.levelChildren.emplace_back(
                    &engine::GameObject::Create("Level" + std::to_string(level),
                                                &structure->Transform())
                         ->Transform());
                view._structureLevelSprites.push_back(
                    Picture(100 * static_cast<int>(s) + 10 * (level + 1)));
            }
            view.buildAnimationParent =
                &engine::GameObject::Create("Animations", &structure->Transform())->Transform();
            initializer.structureViews.emplace_back(&view);
        }
        engine::GameObject* village = engine::GameObject::Attach(std::move(root), nullptr);
        StepFrames(2);
        return village;
    }
    CraftingVillage3DStructureView& View3D(engine::GameObject* village, int index) {
        return *village->Transform()
                    .GetChild(index)
                    ->GameObject()
                    .GetComponent<CraftingVillage3DStructureView>();
    }

    // A static button for structure index with its press, animator and
    // level picture element.
    CraftingStaticStructureButtonView& MakeButton(int32_t index) {
        auto root = engine::GameObject::CreateDetached("StaticButton", true);
        auto& animator = root->AddComponent<engine::Animator>();
        animator.SetController(buttonStates);
        auto& view = root->AddComponent<CraftingStaticStructureButtonView>();
        view.animator = &animator;
        engine::GameObject* press = engine::GameObject::Create("Press", &root->Transform(), true);
        view.button = &press->AddComponent<engine::Button>();
        view._structureLevelImage = &engine::GameObject::Create("Level", &press->Transform(), true)
                                         ->AddComponent<engine::Image>();
        view.SetStructureIndex(index);
        engine::GameObject* placed = engine::GameObject::Attach(std::move(root), nullptr);
        return *placed->GetComponent<CraftingStaticStructureButtonView>();
    }
    static std::string StateOf(const engine::Animator& animator) {
        const engine::AnimatorStateInfo info = animator.GetCurrentStateInfo(0);
        for (const char* name : {"BeforeShow", "Show", "Hide", "Complete"})
            if (info.ShortNameHash() == engine::Animator::StringToHash(name))
                return name;
        return "?";
    }
    static float WidthOf(const engine::Image& image) {
        return image.GameObject().RectTransformOrNull()->Rect().width;
    }

    std::shared_ptr<const engine::AnimatorController> buttonStates;
};

// The picture of the next level while it is below the last, else the last
// picture; none when the picture to read is not among those given (a
// village authored with fewer pictures than its structure's levels).
TEST_F(CraftingVillage3DStructureViewTest, AStructureGivesThePictureOfItsNextLevelOrTheLast) {
    struct Case {
        int pictures;
        int32_t level, maxLevel;
        int expected;  // the picture's index, -1 for none
    };
    const std::vector<Case> cases{
        {3, 0, 3, 1},   // a fresh structure shows what its first build makes
        {3, 1, 3, 2},   //
        {3, 2, 3, 2},   // the level before the last: the last picture
        {3, 3, 3, 2},   // finished: the last picture
        {6, 4, 5, 5},   // one picture per level 0..5: the last from level 4
        {2, 2, 5, -1},  // too few pictures: the next level has none
        {1, 0, 3, -1},  //
        {2, 4, 4, 1},   // too few, but finished: the last of those given
        {0, 0, 3, -1},  // no pictures at all
    };
    MakeController();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictures) + " pictures, level " + std::to_string(c.level) +
                     " of " + std::to_string(c.maxLevel));
        SetStructures({{c.level, c.maxLevel, 100}});
        engine::GameObject* village = Village3D({std::max(c.pictures, 1)});
        CraftingVillage3DStructureView& view = View3D(village, 0);
        view._structureLevelSprites.resize(static_cast<std::size_t>(c.pictures));
        const std::shared_ptr<const engine::Sprite> picture = view.GetSpriteForStructureIndex();
        if (c.expected < 0)
            EXPECT_EQ(picture, nullptr);
        else
            EXPECT_EQ(picture, view._structureLevelSprites[static_cast<std::size_t>(c.expected)]);
        engine::Destroy(village);
        Step();
    }
}

TEST_F(CraftingVillage3DStructureViewTest, AStructureOutsideTheTierGivesNoPicture) {
    MakeController();
    SetStructures({{0, 3, 100}});
    engine::GameObject* village = Village3D({3, 3});
    EXPECT_NE(View3D(village, 0).GetSpriteForStructureIndex(), nullptr);
    EXPECT_EQ(View3D(village, 1).GetSpriteForStructureIndex(), nullptr);
    Model().Tier.reset();
    EXPECT_EQ(View3D(village, 0).GetSpriteForStructureIndex(), nullptr);
}

// Every static button shows at once, whatever the layout asks, with the
// picture of its structure's next level at its native size; a finished
// structure's keeps showing, in the complete state.
TEST_F(CraftingVillage3DStructureViewTest, StaticButtonsShowAtOnceFinishedOrNot) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}, {3, 3, 100}, {1, 3, 100}});
    engine::GameObject* village = Village3D({4, 4, 4});
    controller.SetVillageInstance(village);
    std::vector<CraftingStaticStructureButtonView*> buttons;
    for (int32_t i = 0; i < 3; ++i)
        buttons.push_back(&MakeButton(i));
    // The layout of a hidden screen, animated, hiding finished ones: all
    // ignored.
    for (CraftingStaticStructureButtonView* button : buttons) {
        button->button->GameObject().SetActive(false);
        button->UpdateView(false, false, 2, true);
    }
    for (CraftingStaticStructureButtonView* button : buttons)
        EXPECT_TRUE(button->button->GameObject().ActiveSelf());
    // The states play from the next frame's animation.
    Step();
    EXPECT_EQ(StateOf(*buttons[0]->animator), "Show");
    EXPECT_EQ(StateOf(*buttons[1]->animator), "Complete");
    EXPECT_EQ(StateOf(*buttons[2]->animator), "Show");
    // Level 0 of 3: picture 1; level 3 of 3: the last (3); level 1: 2.
    const std::vector<std::size_t> shown{1, 3, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Image& image = *buttons[i]->_structureLevelImage;
        EXPECT_EQ(image.Sprite(),
                  View3D(village, static_cast<int>(i))._structureLevelSprites[shown[i]]);
        EXPECT_FLOAT_EQ(WidthOf(image), static_cast<float>(100 * i + 10 * (shown[i] + 1)));
    }
    // Still shown frames later: no show or hide was started.
    StepFor(engine::Seconds(1));
    for (CraftingStaticStructureButtonView* button : buttons)
        EXPECT_TRUE(button->button->GameObject().ActiveSelf());
}

TEST_F(CraftingVillage3DStructureViewTest, ABuildRefreshesTheBuiltStructuresPictureOnly) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 5, 100}, {1, 5, 100}, {0, 5, 100}});
    engine::GameObject* village = Village3D({6, 6, 6});
    controller.SetVillageInstance(village);
    std::vector<CraftingStaticStructureButtonView*> buttons;
    for (int32_t i = 0; i < 3; ++i)
        buttons.push_back(&MakeButton(i));
    for (CraftingStaticStructureButtonView* button : buttons)
        button->UpdateView(true, false, 0, false);
    std::vector<std::shared_ptr<const engine::Sprite>> before;
    for (CraftingStaticStructureButtonView* button : buttons)
        before.push_back(button->_structureLevelImage->Sprite());

    // Structure 2 went from level 0 to 1.
    (*Model().Tier->Structures())[2].Level = 1;
    controller.OnStructureBuilt.Invoke(Reply(2, 1));
    EXPECT_EQ(buttons[0]->_structureLevelImage->Sprite(), before[0]);
    EXPECT_EQ(buttons[1]->_structureLevelImage->Sprite(), before[1]);
    EXPECT_EQ(buttons[2]->_structureLevelImage->Sprite(),
              View3D(village, 2)._structureLevelSprites[2]);
    EXPECT_FLOAT_EQ(WidthOf(*buttons[2]->_structureLevelImage), 230);
    EXPECT_TRUE(buttons[2]->button->GameObject().ActiveSelf());
}

// A village whose 3D views are fewer than the structures leaves the
// button without a picture (and the element without a bare rectangle).
TEST_F(CraftingVillage3DStructureViewTest, AButtonWithoutItsStructureViewShowsNoPicture) {
    TestCraftingController& controller = MakeController();
    SetStructures({{0, 3, 100}, {0, 3, 100}});
    controller.SetVillageInstance(Village3D({3}));
    CraftingStaticStructureButtonView& button = MakeButton(1);
    button.UpdateView(std::nullopt, false, 0, false);
    EXPECT_EQ(button._structureLevelImage->Sprite(), nullptr);
    EXPECT_FALSE(button._structureLevelImage->IsEnabled());
    EXPECT_TRUE(button.button->GameObject().ActiveSelf());
}

}  // namespace
