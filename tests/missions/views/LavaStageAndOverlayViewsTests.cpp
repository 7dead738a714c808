// The lava template's small views on hand-built objects: the stage layout's
// tile list, the opt-in counter that spawns the opponents, and the claim
// overlay of a won round; sounds and haptics through the mission
// controller's recording adapters, on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodFake.h"
#include "missions/model/OptInUpdateData.h"
#include "missions/views/lava/LavaFinalChallengeClaimPopupView.h"
#include "missions/views/lava/LavaMissionAnimationsHandler.h"
#include "missions/views/lava/LavaMissionOptInView.h"
#include "missions/views/lava/LavaStageView.h"
#include "support/RecordingGoodsAdapter.h"

#include "../MissionControllerFixture.h"

namespace lava_stage_and_overlay_views_tests {

// Gives each test a freshly initialized mission controller, wired to recording sounds, goods and
// haptics, and one root object as the default parent. Tests build their views under the root and
// read the effects back from the recorders.
class LavaViewsTest : public MissionControllerFixture {
protected:
    void SetUp() override {
        MissionControllerFixture::SetUp();
        // Runs after the base SetUp, because the base's members, such as the peer whose address is
        // passed here, have to be ready. The adapters go in by address.
        QuarloMissionController::Initialize(&general, nullptr, nullptr, &sounds, &catalogue,
                                            nullptr, &goods, nullptr, peer.BaseUrl(), &haptics,
                                            &config, true);
        root = engine::GameObject::Create("Lava", nullptr, true);
    }
    void TearDown() override {
        engine::Destroy(root);
        // The step lets the destruction of the tree go through while the controller's fixture is
        // still standing.
        Step();
        MissionControllerFixture::TearDown();
    }
    // Without a parent the object goes under the root, so TearDown removes it with the rest.
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, &(parent ? parent : root)->Transform(), true);
    }
    LavaMissionStageTile& Tile(const std::string& name, engine::GameObject* parent) {
        return Child(name, parent)->AddComponent<LavaMissionStageTile>();
    }

    // These are fixture members, not locals of a test, because the controller is handed their
    // addresses and the views reach them during the steps in TearDown as well.
    RecordingGoodsAdapter goods;
    RecordingHapticsAdapter haptics;
    engine::GameObject* root = nullptr;
};

TEST_F(LavaViewsTest, TheTilesAreTheShownOnesInReverseTreeOrderBehindTheFirstTile) {
    // Placed under the root and not under the stage, so it can enter the list through
    // _firstMissionStageTile alone.
    LavaMissionStageTile& first = Tile("First", root);
    engine::GameObject* stageObject = Child("Stage");
    LavaStageView& stage = stageObject->AddComponent<LavaStageView>();
    stage._firstMissionStageTile = engine::Ref<LavaMissionStageTile>(&first);
    std::vector<LavaMissionStageTile*> authored;
    // Counts down, so the tree holds Tile5 first and Tile1 last. Reversed behind the first tile,
    // Tile1 lands at index 1 and Tile5 at index 5, which makes a tile's number its index. Each
    // tile sits in a row of its own, so the search has to go deeper than direct children.
    for (int i = 5; i >= 1; --i) {
        engine::GameObject* row = Child("Row" + std::to_string(i), stageObject);
        authored.push_back(&Tile("Tile" + std::to_string(i), row));
    }
    // Last in the tree and inactive: if it were counted, it would take index 1 and the size would
    // be 7.
    Tile("Hidden", stageObject).GameObject().SetActive(false);
    auto& anchor = Child("Landing", &authored.back()->GameObject())->Transform();
    authored.back()->_playerJumpPos = engine::Ref<engine::Transform>(&anchor);

    const LavaStageView::Tiles& tiles = stage.GetTiles();
    ASSERT_EQ(tiles.size(), 6u) << "five shown tiles and the first";
    EXPECT_EQ(tiles[0].Get(), &first);
    EXPECT_EQ(tiles[1].Get(), authored.back()) << "the tree's last tile is step 1";
    EXPECT_EQ(tiles[5].Get(), authored.front());
    EXPECT_EQ(stage.GetTileViewData(1).PlayerJumpPos.Get(), &anchor);
    // Valid indexes run from 0 to 5. An index beyond them yields empty data rather than a failure.
    EXPECT_TRUE(stage.GetTileViewData(6).IsEmpty()) << "past the last tile";

    // Active and under the stage, so a fresh search would find it and return 7 tiles.
    Tile("Later", stageObject);
    EXPECT_EQ(stage.GetTiles().size(), 6u) << "built once";
    // The front of authored is Tile5, at index 5. Its slot stays in the list built earlier, so the
    // lookup has to notice that the tile behind it is gone.
    engine::Destroy(&authored.front()->GameObject());
    Step();
    EXPECT_TRUE(stage.GetTileViewData(5).IsEmpty()) << "a tile that is gone";
}

// The number of shown opponents is the count's share of the target, applied to the four animators:
// 50 of 100 gives 2, and 100 of 100 gives 4.
TEST_F(LavaViewsTest, TheCounterSpawnsTheOpponentsInProportionToTheCount) {
    auto& handler = root->AddComponent<LavaMissionAnimationsHandler>();
    handler._avatarSpawnAudioClip =
        std::make_shared<engine::AudioClip>("spawn", engine::Seconds(0.1));
    for (int i = 0; i < 4; ++i)
        handler._oppAvatarsAnimators.emplace_back(
            &Child("Opponent" + std::to_string(i))->AddComponent<engine::Animator>());
    auto& label = Child("Count")->AddComponent<engine::Text>();
    auto& counter = root->AddComponent<LavaMissionOptInView>();
    counter._countText = engine::Ref<engine::Text>(&label);
    counter._lavaMissionAnimationsHandler = engine::Ref<LavaMissionAnimationsHandler>(&handler);

    struct Update {
        int32_t current;
        size_t spawned;
        const char* shown;
    };
    // The last update repeats the one before it. The expected totals stay at 4, so an unchanged
    // count must not spawn, sound or buzz again.
    for (const Update& update : {Update{0, 0, "0/100"}, Update{50, 2, "50/100"},
                                 Update{100, 4, "100/100"}, Update{100, 4, "100/100"}}) {
        OptInUpdateData data(update.current, 100, 0, 2);
        counter.OnOptInUpdate(&data);
        EXPECT_EQ(label.GetText(), update.shown);
        EXPECT_EQ(counter.CurrentShowingAvatars(), static_cast<int32_t>(update.spawned));
        // The recorders are not cleared between updates, so these are running totals: 0, 2, 4 and
        // 4. Going from 50 to 100 therefore adds two sounds, not four.
        EXPECT_EQ(sounds.played.size(), update.spawned) << "one spawn sound each";
        EXPECT_EQ(haptics.impacts, std::vector<std::string>(update.spawned, "Light"));
    }

    // A count past its target, or a target of 0, spawns no one past the last.
    LavaMissionOptInView& other = Child("Other")->AddComponent<LavaMissionOptInView>();
    other._lavaMissionAnimationsHandler = engine::Ref<LavaMissionAnimationsHandler>(&handler);
    // Uncapped, 150 of 100 would ask for 6 opponents. The four animators set the limit.
    OptInUpdateData beyond(150, 100, 0, 2);
    other.SetViewWithOptInData(beyond);
    EXPECT_EQ(other.CurrentShowingAvatars(), 4);
    // A target of 0 cannot serve as a divisor, so this case needs its own handling; the shown
    // count stays at 4.
    OptInUpdateData noTarget(5, 0, 0, 2);
    other.SetViewWithOptInData(noTarget);
    EXPECT_EQ(other.CurrentShowingAvatars(), 4);

    // Without opponent animators nothing spawns.
    handler._oppAvatarsAnimators.clear();
    LavaMissionOptInView& bare = Child("Bare")->AddComponent<LavaMissionOptInView>();
    bare._lavaMissionAnimationsHandler = engine::Ref<LavaMissionAnimationsHandler>(&handler);
    // Half of the target would show 2 with four animators, but half of an empty list is 0, and
    // nothing may be read from it.
    OptInUpdateData half(50, 100, 0, 2);
    bare.SetViewWithOptInData(half);
    EXPECT_EQ(bare.CurrentShowingAvatars(), 0);
}

// Adds the claim overlay with its animator, its two texts and its entry clip. The components are
// attached by hand, so each test calls InitView itself after any last change to the setup.
class LavaOverlayTest : public LavaViewsTest {
protected:
    void SetUp() override {
        LavaViewsTest::SetUp();
        overlay = &root->AddComponent<LavaFinalChallengeClaimPopupView>();
        animator = &root->AddComponent<engine::Animator>();
        overlay->_animator = engine::Ref<engine::Animator>(animator);
        middle = &Child("Middle")->AddComponent<engine::Text>();
        grandPrize = &Child("GrandPrize")->AddComponent<engine::Text>();
        overlay->_middleScreenText = engine::Ref<engine::Text>(middle);
        overlay->_grandPrizeText = engine::Ref<engine::Text>(grandPrize);
        // Fixed here because the tests step to either side of it to time the haptic.
        overlay->_hapticDelayFromEntryAnimation = 0.5f;
        overlay->_entryAudioClip =
            std::make_shared<engine::AudioClip>("entry", engine::Seconds(0.1));
    }
    // Builds a won list of coins plus one fake good per pair. The pairs hold the id first, while
    // GoodFake takes the quantity first, hence the swapped order in the loop.
    static QuarloGoodsList Won(std::vector<std::pair<int32_t, int64_t>> fakes) {
        QuarloGoodsList list;
        list.AddGood(GoodCoins(500, 1));
        for (const auto& [id, quantity] : fakes)
            list.AddGood(GoodFake(quantity, id));
        return list;
    }

    LavaFinalChallengeClaimPopupView* overlay = nullptr;
    engine::Animator* animator = nullptr;
    engine::Text* middle = nullptr;
    engine::Text* grandPrize = nullptr;
};

TEST_F(LavaOverlayTest, TheWinnersShareTheGrandPrizeInTheSentence) {
    int closed = 0;
    // Good 143 supplies the number of winners and good 152 the grand prize, so 10 goes into the
    // sentence and 1250000 is shown shortened as 1.2M.
    overlay->InitView(Won({{143, 10}, {152, 1250000}}), [&] { ++closed; });
    EXPECT_EQ(middle->GetText(), "10 winners share the grand prize!");
    EXPECT_EQ(grandPrize->GetText(), "1.2M");
    EXPECT_EQ(goods.populated.size(), 1u) << "the base shows the goods";
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, overlay->_entryAudioClip);
    // At 0.4 seconds the delay of 0.5 has not run out; the next 0.2 take the clock to 0.6, past
    // it, and exactly one impact must have come.
    StepFor(engine::Seconds(0.4));
    EXPECT_TRUE(haptics.impacts.empty());
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(haptics.impacts, std::vector<std::string>{"Heavy"});

    // Its own entry only: the close action runs at once, no exit animation.
    overlay->CloseClicked();
    EXPECT_EQ(closed, 1);
}

TEST_F(LavaOverlayTest, WithoutAWinnersGoodOneWinnerIsShown) {
    // The missing grand prize is logged as an error, so the expected message is announced before
    // InitView runs.
    ExpectErrors({"No grandPrize was configured"});
    // The winner count replaces {0}. The sentence is set before InitView, which writes the
    // finished text.
    overlay->_middleScreenSentence = "Shared by {0}";
    overlay->InitView(Won({}), [] {});
    EXPECT_EQ(middle->GetText(), "Shared by 1");
    EXPECT_EQ(grandPrize->GetText(), "Gems");
}

TEST_F(LavaOverlayTest, AnOverlayOfNoGoodsShowsOnlyTheBasesView) {
    // A marker text: if InitView wrote to the label at all, the comparison below would fail.
    middle->SetText("before");
    overlay->InitView(QuarloGoodsList(), [] {});
    EXPECT_EQ(middle->GetText(), "before");
    EXPECT_EQ(grandPrize->GetText(), "");
    EXPECT_TRUE(sounds.played.empty()) << "no entry";
    // Steps well beyond the 0.5 second delay, so a haptic that had been scheduled by mistake would
    // have fired by now.
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(haptics.impacts.empty());
}

}  // namespace lava_stage_and_overlay_views_tests
