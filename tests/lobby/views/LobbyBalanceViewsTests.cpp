// The lobby's balance views from their shipped templates after a login from
// the fake game server, with the energy recharge on the same peer; and a
// snapshot of the four of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "lobby/EnergyRechargeController.h"
#include "lobby/LobbyManager.h"
#include "lobby/views/GondelLobbyCurrencyBalanceView.h"
#include "lobby/views/LobbyEnergyBalanceView.h"
#include "lobby/views/LobbyShieldBalanceView.h"
#include "lobby/views/QuarloLobbyProgressBar.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "support/UiTestHelpers.h"

namespace {

using json = engine::Json;

// Places the lobby's balance views from their templates on a canvas of its own and reads back
// their texts, slider values and animator states. The views take their figures from shared state:
// the user's balances, the lobby manager's state, stored preferences and the single energy
// recharge controller. Tests change that state, or call a view directly, then step time before
// checking whatever an animator has to reach. Text that must follow at once is checked with no
// step between. StartEnergy normally comes before the energy view is placed; one test reverses
// that order on purpose.
class LobbyBalanceViewsTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        // The state is static and one test below switches it to ReturnToLobby, under which the
        // energy view may open with a stored balance. Setting it here keeps that out of the other
        // tests.
        LobbyManager::SetState(LobbyManagerState::PostLogin);
        // Above the global canvas and its start-up screen, on a backdrop.
        top = MakeUi(1000);
        MakeImage(*top.rect, "Backdrop", {0, 0, 1920, 1080})
            .SetColor(engine::Color(0.05f, 0.08f, 0.16f, 1));
    }

    // With the default data the clock starts from "ttl", 300 seconds, and the bar is full at
    // "cap", 30. A fatal assertion ends only this helper, not the test that called it.
    void StartEnergy(const json& eny = {{"pos", 1}, {"cap", 30}, {"tDn", 600}, {"ttl", 300}}) {
        EnergyRechargeController::Initialize(&eny, peer.BaseUrl(), 33, nullptr);
        ASSERT_NE(EnergyRechargeController::Instance(), nullptr);
    }

    // The template of that key on the test canvas, its centre at (x, y)
    // from the canvas centre.
    engine::GameObject* Place(const std::string& key, float x = 0, float y = 0) {
        engine::GameObject* made =
            engine::Templates::Instantiate(key, &top.canvasObject->Transform());
        // A non-fatal check, because a fatal one cannot be used in a function that returns a
        // value. A template that fails to load is reported by its key and null goes back to the
        // caller.
        EXPECT_NE(made, nullptr) << key;
        if (made != nullptr)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&made->Transform()))
                rect->SetAnchoredPosition({x, y});
        return made;
    }

    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::Transform* found = root->Transform().FindByPath(path);
        auto* text = found != nullptr ? found->GameObject().GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }

    // The layer is looked up by name, so its position in the animator does not matter. Callers let
    // a second or more pass after a change, so that the transition has ended before they ask.
    static bool InTimerState(LobbyEnergyBalanceView& view, const char* state) {
        auto* animator = view.GameObject().GetComponent<engine::Animator>();
        return animator->GetCurrentStateInfo(animator->LayerIndex("Timer")).IsName(state);
    }

    // One entry per icon, in the order the view holds them. Whatever state is not "Active" counts
    // as dim, so an icon still on its way to being lit reads as dim too.
    static std::vector<std::string> IconStates(LobbyShieldBalanceView& view) {
        std::vector<std::string> states;
        for (const auto& icon : view._shieldIcons)
            states.push_back(icon->GetCurrentStateInfo(0).IsName("Active") ? "lit" : "dim");
        return states;
    }

    UiRoot top;
};

}  // namespace

TEST_F(LobbyBalanceViewsTest, TheFourBalancesAfterALogin) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    // Set before the shield template is placed; these 2 are what light the first two of the five
    // icons checked below.
    User().SetBalance("CS", 2);
    StartEnergy();
    engine::GameObject* coins = Place("LobbyCoinsBalance", -260, 140);
    engine::GameObject* gems = Place("LobbyGemsBalance", 260, 140);
    engine::GameObject* energy = Place("LobbyEnergyBalance", -260, -60);
    engine::GameObject* shields = Place("LobbyShieldBalance", 260, -60);
    ASSERT_TRUE(coins && gems && energy && shields);
    // Lets the animators come to rest and takes the clock off 05:00. From 300 seconds about 298
    // are left, shown as 04:58, so comparing just the "04:" prefix leaves room for a slower run.
    StepFor(engine::Seconds(2));

    EXPECT_EQ(TextOf(coins, "Balance"), "10,000");
    EXPECT_EQ(TextOf(gems, "Balance"), "50");
    EXPECT_EQ(TextOf(energy, "Balance"), "20");
    auto* bar = energy->Transform().FindByPath("Bar")->GameObject().GetComponent<engine::Slider>();
    EXPECT_NEAR(bar->Value(), 20.0f / 30.0f, 1e-4);
    // The clock counts down from "ttl" and shows the energy of a recharge.
    EXPECT_EQ(TextOf(energy, "Clock").substr(0, 3), "04:");
    EXPECT_EQ(TextOf(energy, "Clock/Next"), "1");
    auto* view = energy->GetComponent<LobbyEnergyBalanceView>();
    EXPECT_TRUE(InTimerState(*view, "ShowTimer"));
    EXPECT_EQ(IconStates(*shields->GetComponent<LobbyShieldBalanceView>()),
              (std::vector<std::string>{"lit", "lit", "dim", "dim", "dim"}));

    // Without a renderer the picture is skipped and the checks above still count.
    if (renderer != nullptr) {
        const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "lobby-balances.png";
        EXPECT_TRUE(renderer->Snapshot(path));
    }
}

TEST_F(LobbyBalanceViewsTest, TheClockHidesAtTheCapAndShowsBelowIt) {
    StartEnergy();
    auto* view = Place("LobbyEnergyBalance")->GetComponent<LobbyEnergyBalanceView>();
    auto* animator = view->GameObject().GetComponent<engine::Animator>();
    StepFor(engine::Seconds(1));
    ASSERT_TRUE(InTimerState(*view, "ShowTimer"));

    struct Case {
        int64_t balance;
        const char* trigger;  // fired by the update, or null
        const char* state;    // the timer layer's state afterwards
    };
    // The order matters, as each case starts from the state the one before it left. With a cap of
    // 30, going from 20 to 30 crosses it and fires, 31 stays on the same side, 29 crosses back and
    // fires, 28 stays.
    const std::vector<Case> cases = {
        {30, "SwapToCap", "HideTimer"},    // at the cap
        {31, nullptr, "HideTimer"},        // still at it: nothing fires
        {29, "SwapToTimer", "ShowTimer"},  // one below
        {28, nullptr, "ShowTimer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        // A null trigger becomes an empty string, which equals neither name, so both checks below
        // then demand that nothing was set.
        const std::string fired = c.trigger != nullptr ? c.trigger : "";
        // The triggers are read straight after the update, before any time is stepped, because the
        // animator uses a trigger up when it takes the transition. The next case can then tell a
        // new trigger from an old one.
        view->UpdateEnergyBar(c.balance);
        EXPECT_EQ(animator->GetTriggerSet("SwapToCap"), fired == "SwapToCap");
        EXPECT_EQ(animator->GetTriggerSet("SwapToTimer"), fired == "SwapToTimer");
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(InTimerState(*view, c.state));
    }
}

TEST_F(LobbyBalanceViewsTest, TheFirstLobbyAfterALoginShowsTheCurrentEnergy) {
    StartEnergy();
    // The last seen balance is kept per user: for an ID of 7 the key would be "CurrencyEG7".
    const std::string key = "CurrencyEG" + std::to_string(User().ID());
    struct Case {
        LobbyManagerState state;
        std::string shown;
    };
    // The template allows the last seen balance on a return from a match.
    for (const Case& c :
         {Case{LobbyManagerState::PostLogin, "20"}, Case{LobbyManagerState::ReturnToLobby, "12"}}) {
        SCOPED_TRACE(c.shown);
        LobbyManager::SetState(c.state);
        // Stored again in each round, so that neither depends on what the previous view left under
        // the key. The user really has 20, which makes 12 recognisable as the stored figure.
        engine::Prefs::Store().SetString(key, "12");
        engine::GameObject* energy = Place("LobbyEnergyBalance");
        // Read before any frame is stepped: the very first text must be right, not one corrected
        // later.
        EXPECT_EQ(TextOf(energy, "Balance"), c.shown);
        engine::Destroy(energy);
        StepFrames(1);
    }
}

TEST_F(LobbyBalanceViewsTest, TheGameFormatsItsCurrencies) {
    struct Case {
        const char* currency;
        int64_t balance;
        std::string shown;
    };
    // The millions are cut, not rounded: 12,345,678 is 12.345678M, which would round to 12.35M but
    // must read 12.34M. Below that, 9,999,999 is still written out in full. The "CK" row takes its
    // expected text from the goods formatter, so the two must agree.
    const std::vector<Case> cases = {
        {"C", 9'999'999, "9,999,999"},
        {"C", 12'345'678, "12.34M"},
        {"G", 999, "999"},
        {"CK", 12'345, QuarloGoodsViewManager::FormatGoodsView(12'345, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(GondelLobbyCurrencyBalanceView::FormatBalance(c.currency, c.balance), c.shown);
    }
    // Tokens and coins of one amount read differently.
    EXPECT_NE(GondelLobbyCurrencyBalanceView::FormatBalance("CK", 12'345'678),
              GondelLobbyCurrencyBalanceView::FormatBalance("C", 12'345'678));
}

TEST_F(LobbyBalanceViewsTest, ShieldIconsLightOnePerShield) {
    auto* view = Place("LobbyShieldBalance")->GetComponent<LobbyShieldBalanceView>();
    StepFrames(1);
    struct Case {
        int64_t balance;
        std::vector<std::string> icons;
    };
    // One view goes through all the rows, so icons have to go out as well as light up. A balance
    // of 7 exceeds the five icons and simply lights them all.
    const std::vector<Case> cases = {
        {2, {"lit", "lit", "dim", "dim", "dim"}},
        {7, {"lit", "lit", "lit", "lit", "lit"}},
        {0, {"dim", "dim", "dim", "dim", "dim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        view->SetBalanceText(c.balance);
        StepFrames(2);
        EXPECT_EQ(IconStates(*view), c.icons);
    }
    // An animated update cut short by a newer one sets its icons at once;
    // the newer one's stay.
    view->PlayUpdateAnimation(0, 5);
    StepFrames(2);
    view->SetBalanceText(1);
    // Long enough for any leftover step of the interrupted animation to show itself: had it
    // carried on towards 5, more than the first icon would be lit.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(IconStates(*view), (std::vector<std::string>{"lit", "dim", "dim", "dim", "dim"}));
}

TEST_F(LobbyBalanceViewsTest, TryAgainHidesTheErrorBoxAndClaimsWhileACountdownRuns) {
    // The failed claim below logs this error, so it is announced beforehand.
    ExpectErrors({"Command claimEnergy returned an error"});
    StartEnergy({{"pos", 1}, {"cap", 30}, {"tDn", 600}, {"ttl", 300}});
    engine::GameObject* energy = Place("LobbyEnergyBalance");
    auto* view = energy->GetComponent<LobbyEnergyBalanceView>();
    StepFor(engine::Seconds(1));

    server.AnswerWith("claimEnergy", {{"sts", "F"}, {"eNr", 2}, {"eMs", "busy"}});
    // Claims directly, without waiting for the countdown to run out, so the failure arrives while
    // time is still left on it.
    EnergyRechargeController::Instance()->ClaimEnergyRecharge();
    StepFor(engine::Seconds(1));
    ASSERT_TRUE(
        PumpUntil([&] { return TextOf(energy, "Balance") == "ERROR"; }, std::chrono::seconds(20)));
    // The text already reads "ERROR" at this point, but the box appears only once the animator has
    // moved on, hence the further second.
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(view->_errorBox->ActiveSelf());  // the animator's "Full" shows it

    // The countdown still runs; the retry succeeds with the peer's one good.
    server.Handle("claimEnergy", [](const TestHttpPeer::Request&, const json&) {
        // Grants one "EG", which takes the user's balance from 20 to the 21 awaited below.
        return FakeGameServer::Success(
            {{"rGs", json::array({{{"gTe", "EG"}, {"id", 0}, {"quy", 1}}})}});
    });
    const engine::Duration before =
        EnergyRechargeController::Instance()->Model()->RemainingRechargeTime();
    EXPECT_TRUE(view->_tryAgainButton->Button()->Click());
    // No frame has been stepped since the click, so the press itself must hide the box, not the
    // server's answer.
    EXPECT_FALSE(view->_errorBox->ActiveSelf());
    StepFor(engine::Seconds(1));
    ASSERT_TRUE(PumpUntil([&] { return User().GetBalance("EG") == 21; }, std::chrono::seconds(20)));
    StepFor(engine::Seconds(2));
    EXPECT_EQ(TextOf(energy, "Balance"), "21");
    // The balance change restarted the countdown from the time still left.
    const engine::Duration after =
        EnergyRechargeController::Instance()->Model()->RemainingRechargeTime();
    // Together the two checks bracket the time left. If 290 seconds remained before the click, the
    // result must lie between 280 and 290: a restart from the full 300 fails the first, a large
    // jump fails the second. The 10 seconds cover the steps and the wait for the reply.
    EXPECT_LT(after, before);
    EXPECT_GT(after, before - engine::Seconds(10));
}

TEST_F(LobbyBalanceViewsTest, WithoutTheControllerTheEnergyViewWaitsForIt) {
    engine::GameObject* energy = Place("LobbyEnergyBalance");
    auto* bar = energy->Transform().FindByPath("Bar")->GameObject().GetComponent<engine::Slider>();
    StepFor(engine::Seconds(1));
    // The balance comes from the user and needs no controller; the bar does, since its cap comes
    // with the energy data.
    EXPECT_EQ(TextOf(energy, "Balance"), "20");
    EXPECT_EQ(bar->Value(), 0);  // left as authored
    StartEnergy();
    // 65 seconds read as 01:05, checked without stepping a frame, so the view placed earlier must
    // already be listening to the model that has only now been created.
    EnergyRechargeController::Instance()->Model()->UpdateRemainingRechargeTime(engine::Seconds(65));
    EXPECT_EQ(TextOf(energy, "Clock"), "01:05");
    User().AddBalance("EG", 1);
    StepFor(engine::Seconds(2));
    EXPECT_NEAR(bar->Value(), 21.0f / 30.0f, 1e-4);
}

// A later initialisation replaces the energy model: the view's clock follows
// the new one, and its bar the new cap.
TEST_F(LobbyBalanceViewsTest, TheEnergyViewFollowsEachInitialisation) {
    StartEnergy();
    engine::GameObject* energy = Place("LobbyEnergyBalance");
    auto* bar = energy->Transform().FindByPath("Bar")->GameObject().GetComponent<engine::Slider>();
    StepFor(engine::Seconds(1));
    StartEnergy({{"pos", 1}, {"cap", 40}, {"tDn", 600}, {"ttl", 300}});
    // Fetched after the second initialisation, because that one replaces the model; a pointer
    // taken earlier would not lead to the one the view should follow.
    EnergyRechargeModel* model = EnergyRechargeController::Instance()->Model();
    model->UpdateRemainingRechargeTime(engine::Seconds(65));
    EXPECT_EQ(TextOf(energy, "Clock"), "01:05");
    User().AddBalance("EG", 1);
    StepFor(engine::Seconds(2));
    // 21 of 40 is 0.525. A view still using the first cap of 30 would show 0.7.
    EXPECT_NEAR(bar->Value(), 21.0f / 40.0f, 1e-4);
    model->UpdateRemainingRechargeTime(engine::Seconds(7));
    EXPECT_EQ(TextOf(energy, "Clock"), "00:07");
}
