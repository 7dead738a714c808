// The end-game screen with the running app's wiring: the game room's type
// registration sets the screen's credit hook to the live game root, so the
// declaration's goods reach the balances and the root's list once, a paid
// video's only the list; and after a video the screen's popups close through
// the real popups manager before the continue gate opens.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "PreGameFixture.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "gondel/RecordingVideoButton.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"
#include "lobby/model/UserEndGameData.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/PopupView.h"

namespace {

// Drives the end-game presenter through declarations and video results, then compares two separate
// tallies: the signed-in user's coin balance and the static awarded-goods list in UserEndGameData.
// SetUp registers the types, and MakeScreen builds the view, the presenter and a video button
// whose end the tests trigger by hand. A test that expects the balance to move has to log in and
// create a GondelManager before the declaration arrives. The list outlives a single test, so it is
// cleared both before and after each one.
class EndGameRootTest : public PreGameFixture {
protected:
    void SetUp() override {
        PreGameFixture::SetUp();
        RegisterCardgameTypes(engine::Types::Global());
        RegisterGondelTypes(engine::Types::Global());
        RegisterGondelLobbyTypes(engine::Types::Global());
        QuarloAdapter::Instance();
        UserEndGameData::ClearAwardedGoods();
    }
    void TearDown() override {
        UserEndGameData::ClearAwardedGoods();
        PreGameFixture::TearDown();
    }

    // A screen of the view and its presenter with the recording video
    // button, set up for a won match and started.
    void MakeScreen() {
        engine::GameObject* screen = engine::GameObject::Create("EndGameScreen");
        // The screen stays inactive while View and _gondelRVButton are wired, and is activated
        // once both references are set.
        screen->SetActive(false);
        view = &screen->AddComponent<GondelEndGameView>();
        presenter = &screen->AddComponent<GondelEndGamePresenter>();
        presenter->View = engine::Ref<EndGameView>(view);
        button = &engine::GameObject::Create("VideoButton", &screen->Transform())
                      ->AddComponent<RecordingVideoButton>();
        view->_gondelRVButton = engine::Ref<IEndGameVideoButton>(button);
        screen->SetActive(true);
        // The result is set before the first step, so the first frame already runs with a win.
        presenter->SetEndGameData(EndGameResultType::Win);
        Step();
    }

    // The parser turns the code "C" into GoodCoins, which is the type StoredCoins looks for.
    static QuarloGoodsList Coins(int64_t quantity) {
        return QuarloGoodsJsonParser::ParseGoodsList(
            engine::Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", quantity}}}));
    }
    // Zero stands both for no stored list and for a list without coins, so callers need no null
    // check.
    static int64_t StoredCoins() {
        const QuarloGoodsList* stored = UserEndGameData::AwardedGoodsList();
        const GoodCoins* coins = stored != nullptr ? stored->GetGood<GoodCoins>() : nullptr;
        return coins != nullptr ? coins->Quantity : 0;
    }

    GondelEndGameView* view = nullptr;
    GondelEndGamePresenter* presenter = nullptr;
    RecordingVideoButton* button = nullptr;
};

}  // namespace

// With n coins at the start, the declaration's 50 brings the balance to n + 50 and the list to 50.
// The paid video's 30 then reaches the list alone: 50 + 30 = 80, with the balance still n + 50.
TEST_F(EndGameRootTest, TheDeclarationCreditsTheRootOnceAndAPaidVideoOnlyItsList) {
    // Checked first, so that an unset hook fails here and not as a wrong balance further down.
    ASSERT_TRUE(GondelEndGameView::AccumulateAwardedGoods);
    LogIn();
    engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    ASSERT_NE(GondelManager::Instance(), nullptr);
    MakeScreen();
    const int64_t coins = QO::M().User()->GetCoins();
    const QuarloGoodsList offer = Coins(50);
    // Showing the offer credits nothing by itself: the checks below find the payout's 50, not 100.
    Await(presenter->ShowEndGameKelmoState(&offer));

    const QuarloGoodsList payout = Coins(50);
    presenter->SetDeclarationData(&payout, 2, &payout, nullptr);
    StepFrames(2);
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 50);
    EXPECT_EQ(StoredCoins(), 50);

    const QuarloGoodsList paid = Coins(30);
    button->EndVideo(true, &paid, 2.0f);
    StepFrames(2);
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 50);
    EXPECT_EQ(StoredCoins(), 80);
}

// No GondelManager is created here, so the payout reaches neither tally: the list stays empty too,
// instead of holding 50 coins that the balance never got.
TEST_F(EndGameRootTest, WithoutARootNothingIsCreditedAndTheLineSaysWhy) {
    ExpectErrors({"No game root to credit the end game's awarded goods to."});
    LogIn();
    MakeScreen();
    const int64_t coins = QO::M().User()->GetCoins();
    const QuarloGoodsList payout = Coins(50);
    presenter->SetDeclarationData(&payout, 2, &payout, nullptr);
    StepFrames(2);
    EXPECT_EQ(QO::M().User()->GetCoins(), coins);
    EXPECT_EQ(StoredCoins(), 0);
    EXPECT_TRUE(Logged("No game root to credit the end game's awarded goods to."));
}

TEST_F(EndGameRootTest, AfterAVideoThePopupsCloseBeforeTheGateOpens) {
    LogIn();
    MakeScreen();
    const QuarloGoodsList offer = Coins(50);
    Await(presenter->ShowEndGameKelmoState(&offer));
    engine::GameObject* popup = engine::GameObject::Create("ClaimPopup");
    popup->AddComponent<PopupView>();
    auto shown = popups->CreatePopup(popup, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther,
                                     false, false, false, false, false);
    // The popup is confirmed as shown first, so that the zero at the end means it was removed and
    // not that it never appeared.
    ASSERT_TRUE(Await(shown));
    ASSERT_EQ(popups->ShownPopups(), 1);

    engine::Task<void> gate = presenter->GetCompletionButtonCTS().Task();
    button->EndVideo(false, nullptr, std::nullopt);
    // The two waits bracket the delay after the video: at 2400 ms the gate is still closed and the
    // popup still up, and at 2400 + 150 = 2550 ms both have changed. A delay moved outside that
    // window breaks the test.
    StepFor(engine::Milliseconds(2400));
    EXPECT_FALSE(gate.Completed());
    EXPECT_EQ(popups->ShownPopups(), 1);
    StepFor(engine::Milliseconds(150));
    EXPECT_TRUE(gate.Completed());
    EXPECT_EQ(popups->ShownPopups(), 0);
}
