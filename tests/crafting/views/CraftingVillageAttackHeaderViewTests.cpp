// The shipped attack header as the attack screen drives it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "CraftingViewsFixture.h"
#include "crafting/model/CraftingOtherUserModel.h"
#include "crafting/model/QuarloAttackModel.h"
#include "crafting/views/CraftingVillageAttackHeaderView.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

namespace {

// Each test drives the placed header through UpdateView alone, with an attack model, a visible
// flag and an optional picture, and then reads the objects under the root. Calls build on each
// other within a test: the header keeps its model, texts and picture between them, so the order of
// the calls is part of what is checked. The fixture's helpers make a new model or picture on each
// call.
class CraftingVillageAttackHeaderViewTest : public CraftingViewsFixture {
protected:
    void SetUp() override {
        CraftingViewsFixture::SetUp();
        root = Place("Crafting/VillageAttackHeader");
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use root
        // and header without checking them.
        ASSERT_NE(root, nullptr);
        header = root->GetComponent<CraftingVillageAttackHeaderView>();
        ASSERT_NE(header, nullptr);
    }
    // Only the name and the multiplier vary between tests; the opponent's other values are fixed.
    static std::shared_ptr<const QuarloAttackModel> Attack(const std::string& name,
                                                           int32_t multiplier) {
        auto model = std::make_shared<QuarloAttackModel>();
        model->AttackMultipleRewards = multiplier;
        model->currentOpponentAttackModel =
            std::make_shared<CraftingOtherUserModel>(77, name, "avatars/77.png", 4);
        return model;
    }
    // Each call makes a separate object with equal contents, so the tests tell pictures apart by
    // pointer.
    static std::shared_ptr<const engine::Sprite> Picture() {
        return std::make_shared<engine::Sprite>("placeholder.png", engine::Vector2{0.5f, 0.5f},
                                                std::array<float, 4>{}, 100.0f);
    }
    // Reads the panel's own switch, which does not depend on whether the header above it is shown.
    bool PanelShown() {
        return root->Transform().FindByPath("Multiplier")->GameObject().ActiveSelf();
    }
    const engine::Image& Avatar() { return *Find<engine::Image>(root, "Avatar"); }

    engine::GameObject* root = nullptr;
    CraftingVillageAttackHeaderView* header = nullptr;
};

TEST_F(CraftingVillageAttackHeaderViewTest, TheOpponentsNameAndAMultiplierAboveOne) {
    struct Case {
        int32_t multiplier;
        bool panel;
        const char* text;
    };
    // The authored text stays while the panel is hidden.
    for (const Case& c :
         {Case{1, false, "X1"}, Case{3, true, "X3"}, Case{2, true, "X2"}, Case{0, false, "X0"}}) {
        header->UpdateView(Attack("Mira", c.multiplier), true, nullptr);
        EXPECT_TRUE(root->ActiveSelf());
        EXPECT_EQ(TextOf(root, "Name"), "Mira Village") << c.multiplier;
        // The panel starts at 2: multipliers 0 and 1 both hide it.
        EXPECT_EQ(PanelShown(), c.panel) << c.multiplier;
        // The text is compared on hidden rounds too: the last case expects "X0" right after "X2",
        // with the panel off.
        EXPECT_EQ(TextOf(root, "Multiplier/Text"), c.text) << c.multiplier;
    }
    // The same text builder serves the next opponent in full.
    header->UpdateView(Attack("Jo", 1), true, nullptr);
    EXPECT_EQ(TextOf(root, "Name"), "Jo Village");
}

TEST_F(CraftingVillageAttackHeaderViewTest, NoAttackOrNotVisibleHidesTheHeader) {
    header->UpdateView(Attack("Mira", 3), false, nullptr);
    EXPECT_FALSE(root->ActiveSelf());
    // Hiding by the flag still stores the attack, unlike the null attack below, which hides the
    // header despite a true flag and clears the model.
    EXPECT_NE(header->AttackModel(), nullptr);
    header->UpdateView(Attack("Mira", 3), true, nullptr);
    EXPECT_TRUE(root->ActiveSelf());
    header->UpdateView(nullptr, true, nullptr);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(header->AttackModel(), nullptr);
}

TEST_F(CraftingVillageAttackHeaderViewTest, APictureIsShownOnlyWhenGivenAndNew) {
    // Kept as the reference: with no picture given, the header must leave the one from the
    // template.
    const auto authored = Avatar().Sprite();
    header->UpdateView(Attack("Mira", 1), true, nullptr);
    EXPECT_EQ(Avatar().Sprite(), authored);
    const auto first = Picture();
    header->UpdateView(Attack("Mira", 1), true, first);
    EXPECT_EQ(Avatar().Sprite(), first);
    // Null means no new picture, not an empty one, so the last one given stays.
    header->UpdateView(Attack("Mira", 1), true, nullptr);
    EXPECT_EQ(Avatar().Sprite(), first);
    // Equal to the first in file name and values, so only a comparison by object lets it replace
    // the first.
    const auto second = Picture();
    header->UpdateView(Attack("Mira", 1), true, second);
    EXPECT_EQ(Avatar().Sprite(), second);
}

}  // namespace
