// The round's hooks into the live game root, set when the root wakes as the
// live one and gone with it: the deal asks whether it has a pre-game
// controller (anew at every deal), and the round hands it the battle pass's
// end-of-game record "H5".
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cardgame/messages/PreGameBoostersCommand.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "gondel/flow/cards/GondelDealCards.h"
#include "gondel/flow/match/GondelRound.h"
#include "gondel/flow/match/UniqueLevelFixture.h"
#include "gondel/flow/steps/GondelPlayerSuperCubeBoosterGameStep.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// Checks how the live GondelManager is reached by the deal, by the round and by the pre-game
// boosters command. The first two go through hooks read from GondelDealCards and GondelRound,
// which are empty until a root exists and empty again one frame after it is destroyed. The third
// test sees the root's influence indirectly, in the symbols a command leaves in GameDataProvider
// and in the error log. Each test destroys its root at the end, so no hook outlives it.
class GondelDealCardsHooksTest : public UniqueLevelFixture {
protected:
    // An unset hook and a hook answering false both come out as false here. The tests therefore
    // check separately that the hook is set before they read anything into a false answer.
    static bool Asked() {
        const std::function<bool()>& hook = GondelDealCards::HasPreGameController();
        return hook && hook();
    }
};

TEST_F(GondelDealCardsHooksTest, TheDealAsksTheLiveRootForItsPreGameControllerAtEveryDeal) {
    EXPECT_FALSE(GondelDealCards::HasPreGameController()) << "no root, no answer";
    GondelManager* root = &engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    ASSERT_TRUE(GondelDealCards::HasPreGameController());
    EXPECT_FALSE(Asked()) << "nobody signed in";

    LogIn();
    StepFrames(2);
    // Root and hook stay the same from here on and just the user's level changes, from 1 to 3. The
    // changed answer shows that the hook works it out at each call instead of keeping the one from
    // the root's start.
    QO::M().User()->SetLevel(1, 0, 0, false);
    EXPECT_FALSE(Asked()) << "the level is below the pre-game's";
    QO::M().User()->SetLevel(3, 0, 0, false);
    EXPECT_TRUE(Asked()) << "the level-up is seen at the next deal";

    engine::Destroy(&root->GameObject());
    StepFrames(1);
    EXPECT_FALSE(GondelDealCards::HasPreGameController()) << "cleared with the root";
}

TEST_F(GondelDealCardsHooksTest, TheRoundHandsTheBattlePassRecordToTheLiveRoot) {
    EXPECT_FALSE(GondelRound::BattlePassEndGameData()) << "no root, no taker";
    GondelManager* root = &engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    ASSERT_TRUE(GondelRound::BattlePassEndGameData());
    auto record = std::make_shared<BattlePassEndGameCommandDTO>();
    GondelRound::BattlePassEndGameData()(record);
    // Compares the shared pointers, so the root must hold this very record and not an equal copy.
    EXPECT_EQ(root->GetBattlePassEndGameData(), record);

    engine::Destroy(&root->GameObject());
    StepFrames(1);
    EXPECT_FALSE(GondelRound::BattlePassEndGameData()) << "cleared with the root";
}

// "BA" keeps the pre-game boosters' symbols only while the live root has
// its pre-game controller: none below the pre-game's level, none without a
// root.
TEST_F(GondelDealCardsHooksTest, TheBoosterStepKeepsThePreGameSymbolsOnlyWithTheRootsController) {
    constexpr const char* kNoController =
        "PreGameBooster command arrived but PreGameController is null";
    ExpectErrors({kNoController});
    GameDataProvider record(nullptr, nullptr, nullptr, nullptr);
    auto& step = engine::GameObject::Create("SuperCubeBoosters")
                     ->AddComponent<GondelPlayerSuperCubeBoosterGameStep>();
    step.InitStep(&record);
    PreGameBoostersCommand command;
    // The selected symbols are emptied first, so whatever a case reads afterwards was put there by
    // this delivery and not by the one before.
    const auto deliver = [&] {
        record.SetCommandBoostersSelectedSymbol({});
        MMessage message;
        ASSERT_TRUE(Decoder('{', '}', ',').Decode("BA{777,{{5,AB},{7,CD}}}", message));
        command.Execute(message);
    };
    GondelManager* root = &engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    LogIn();
    StepFrames(2);
    struct Case {
        int32_t level;
        bool kept;
    };
    // Running total of the expected error lines, since the log is not cleared between deliveries:
    // 1 after level 1, still 1 after level 3, and 2 after the delivery without a root.
    size_t errors = 0;
    for (const Case& c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.level);
        QO::M().User()->SetLevel(c.level, 0, 0, false);
        deliver();
        const std::vector<std::string> kept =
            c.kept ? std::vector<std::string>{"AB", "CD"} : std::vector<std::string>{};
        EXPECT_EQ(record.CommandBoostersSelectedSymbol(), kept);
        errors += c.kept ? 0 : 1;
        EXPECT_EQ(Logs().CountContaining(kNoController), errors);
    }
    engine::Destroy(&root->GameObject());
    StepFrames(1);
    deliver();
    EXPECT_TRUE(record.CommandBoostersSelectedSymbol().empty()) << "no root, no controller";
    EXPECT_EQ(Logs().CountContaining(kNoController), errors + 1);
    engine::Destroy(&step.GameObject());
    StepFrames(1);
}

}  // namespace
