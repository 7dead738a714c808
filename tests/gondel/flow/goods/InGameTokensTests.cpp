// The in-match goods display above the bag: counters that gather for a
// second and fly into the bag, the two groups, the cap and the layout, the
// particles by kind; and the Gondel bag and balance steps around it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TokenBagFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/GondelPostBalanceUpdateStep.h"
#include "gondel/flow/goods/GondelIGMITokenCometView.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodGem.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

class InGameTokensTest : public TokenBagFixture {
protected:
    // A view without a text component yields "", so a comparison with "x3" fails with a readable
    // message instead of a crash.
    static std::string CounterText(const InGameGoodViewContainer& view) {
        const engine::Text* text = view._counterText.Get();
        return text != nullptr ? text->GetText() : "";
    }
    // Reads what the bag really holds, as opposed to ViewsText, which reads the counters on
    // screen. Each entry is kind, id and count: the pair {3, 55} given to Tokens comes out as
    // "55/3x1;".
    static std::string Held(GondelGoodsInventoryGameStep& step) {
        return TokensText(step.InventoryView()->GoodsList());
    }
    // Steps past the placement delay of the shipped bag.
    void Placed() { StepFor(engine::Milliseconds(450)); }
};

}  // namespace

TEST_F(InGameTokensTest, TwoListsOfOneKindWithinASecondMakeOneCounterAndOneFlight) {
    GondelGoodsInventoryGameStep& step = StartBag();
    InGameGoodsViewHandler* handler = step.Handler();
    ASSERT_NE(handler, nullptr);
    handler->AddGood(Tokens({{3, 55}}));
    Placed();
    EXPECT_EQ(Plays("IGMI_Token_Entry"), 1u);
    StepFor(engine::Milliseconds(500));
    // The second argument of Tokens is the quantity of each good, so the counter goes from 1 to 3.
    // The call comes 950 ms after the first one (450 + 500), while the first counter is still
    // gathering.
    handler->AddGood(Tokens({{3, 55}}, 2));
    Placed();
    ASSERT_EQ(handler->MainGroup()->GoodViews().size(), 1u);
    const InGameGoodViewContainer& view = *handler->MainGroup()->GoodViews()[0];
    EXPECT_EQ(view.Counter(), 3);
    EXPECT_EQ(CounterText(view), "x3") << "the update animation rewrites the text";
    EXPECT_EQ(Plays("IGMI_Token_Entry"), 1u) << "no new kind the second time";
    // The second list restarted the gathering second.
    StepFor(engine::Milliseconds(800));
    // By now 1250 ms have passed since the second list (450 + 800) and 2200 ms since the first.
    // Had the second list not restarted the wait, the counter would already be flying.
    EXPECT_FALSE(handler->MainGroup()->IsCometPlaying());
    FlyAll(*handler);
    EXPECT_EQ(Plays("IGMI_Token_Comet"), 1u);
    // The bag reacts once per counter, not once per token: a single flight delivers all three.
    EXPECT_EQ(Plays("IGMI_Bag_Receive"), 1u);
    EXPECT_EQ(Held(step), "55/3x3;");
}

TEST_F(InGameTokensTest, AnAwardDuringAFlightGoesToTheOtherGroupAndFliesASecondLater) {
    GondelGoodsInventoryGameStep& step = StartBag();
    InGameGoodsViewHandler* handler = step.Handler();
    ASSERT_NE(handler, nullptr);
    handler->AddGood(Tokens({{3, 55}, {4, 82}}));
    // The next award has to fall into the flight itself, so the test waits for the comet instead
    // of a fixed time. An earlier award would simply join the main group.
    ASSERT_TRUE(
        StepUntil([&] { return handler->MainGroup()->IsCometPlaying(); }, engine::Seconds(3)));
    handler->AddGood(Tokens({{1, 83}}));
    Placed();
    // While the main group flies, new goods are directed to the other one, so the counters in
    // flight neither move nor change their numbers.
    EXPECT_EQ(handler->CurrentGroup(), handler->AlternateGroup());
    EXPECT_EQ(ViewsText(handler->AlternateGroup()), "83/1x1;");
    EXPECT_EQ(ViewsText(handler->MainGroup()), "55/3x1;82/4x1;") << "the flight keeps its own";
    FlyAll(*handler);
    // Two arrivals come from the main group and one from the alternate group, so FlyAll has to see
    // both groups through.
    EXPECT_EQ(Plays("IGMI_Bag_Receive"), 3u);
    EXPECT_EQ(Held(step), "55/3x1;82/4x1;83/1x1;");
}

TEST_F(InGameTokensTest, AtTheCapANewKindIsNeitherShownNorAddedWhileAKnownOneCountsUp) {
    GondelGoodsInventoryGameStep& step = StartBag();
    InGameGoodsViewHandler* handler = step.Handler();
    ASSERT_NE(handler, nullptr);
    // Seven kinds are offered against a cap of six. The seventh is lost for the bag too, not just
    // hidden: the contents checked at the end stop at id 6.
    handler->AddGood(Tokens({{1, 55}, {2, 55}, {3, 55}, {4, 55}, {5, 55}, {6, 55}, {7, 55}}));
    Placed();
    EXPECT_EQ(ViewsText(handler->MainGroup()), "55/1x1;55/2x1;55/3x1;55/4x1;55/5x1;55/6x1;");
    // The cap limits kinds, not tokens. Id 2 already has a counter, so it rises to 2 although the
    // group is full.
    handler->AddGood(Tokens({{2, 55}}));
    Placed();
    EXPECT_EQ(ViewsText(handler->MainGroup()), "55/1x1;55/2x2;55/3x1;55/4x1;55/5x1;55/6x1;");
    FlyAll(*handler);
    EXPECT_EQ(Held(step), "55/1x1;55/2x2;55/3x1;55/4x1;55/5x1;55/6x1;");
}

TEST_F(InGameTokensTest, RowsAreCentredWhateverTheirLength) {
    struct Case {
        InGameGoodsPlacementData placement;
        int views;
        std::vector<engine::Vector3> positions;
    };
    // The placement starts with the views per row and the number of rows, and ends with the
    // horizontal and vertical spacing. Five views at three per row leave two for the second row,
    // which sit half a spacing either side of the middle, at -50 and 50, one row down at -80. With
    // zero per row nothing is shown, yet position 0 still gives the origin.
    const std::vector<Case> cases = {
        {{3, 2, 0, 100, 80}, 4, {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}, {0, -80, 0}}},
        {{3, 2, 0, 100, 80},
         5,
         {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}, {-50, -80, 0}, {50, -80, 0}}},
        {{2, 3, 0, 60, 50}, 3, {{-30, 0, 0}, {30, 0, 0}, {0, -50, 0}}},
        {{0, 2, 0, 100, 80}, 0, {{0, 0, 0}}},
    };
    engine::GameObject* parent = engine::GameObject::Create("Tokens", &DefaultCanvas().Transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.views);
        // The group is built directly, with an empty comet manager reference, because only the
        // placing of views is looked at and no counter has to fly.
        auto group = std::make_shared<InGameGoodViewsGroup>(
            engine::AssetRef<engine::Template>("IGMITokenView"),
            engine::Ref<InGameGoodsCometManager>(),
            engine::Ref<engine::RectTransform>(parent->RectTransformOrNull()), c.placement, nullptr,
            "IGMI_Token_Entry");
        std::vector<std::pair<int32_t, int32_t>> kinds;
        // One kind is added per expected position, not per expected view. The last case therefore
        // offers one token and expects zero views.
        for (int i = 0; i < static_cast<int>(c.positions.size()); ++i)
            kinds.emplace_back(i + 1, 55);
        group->AddGoods(Tokens(kinds), true);
        StepFor(engine::Milliseconds(100));
        ASSERT_EQ(static_cast<int>(group->GoodViews().size()), c.views);
        for (int i = 0; i < static_cast<int>(c.positions.size()); ++i) {
            // The calculated position is checked for each index, the real transform only where a
            // view exists. This catches a correct formula whose result never reaches the view.
            EXPECT_EQ(group->GetGoodPosition(i), c.positions[static_cast<std::size_t>(i)]) << i;
            if (i < c.views) {
                EXPECT_EQ(
                    group->GoodViews()[static_cast<std::size_t>(i)]->Transform().LocalPosition(),
                    c.positions[static_cast<std::size_t>(i)])
                    << i;
            }
        }
        // The group is cancelled before its views are destroyed, so that it does not go on working
        // with them. The step afterwards lets the destruction finish before the next case builds
        // under the same parent.
        group->HandleCancellationTokenOnDestroy();
        for (const auto& view : group->GoodViews())
            if (view)
                engine::Destroy(&view->GameObject());
        Step();
    }
}

TEST_F(InGameTokensTest, ATokenOfAKindTheParticleTableLacksShowsWithoutParticles) {
    GondelGoodsInventoryGameStep& step = StartBag();
    InGameGoodsViewHandler* handler = step.Handler();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->ParticleTable(), nullptr) << "loaded: the player has missions";
    handler->AddGood(Tokens({{3, 55}, {2, 51}}));
    Placed();
    ASSERT_EQ(handler->MainGroup()->GoodViews().size(), 2u);
    // Counts the particle systems under both parents of a view. Those for the comet are searched
    // with inactive objects included, since the flight has not begun when this is called; the
    // intro search leaves inactive ones out.
    auto particlesOf = [](const InGameGoodViewContainer& view) {
        return view._introParticlesParent->GameObject()
                   .GetComponentsInChildren<engine::ParticleSystem>()
                   .size() +
               view._cometParticlesParent->GameObject()
                   .GetComponentsInChildren<engine::ParticleSystem>(engine::IncludeInactive::Yes)
                   .size();
    };
    EXPECT_EQ(particlesOf(*handler->MainGroup()->GoodViews()[0]), 2u) << "colour switch";
    // A kind without an entry in the table still gets its counter, as the size check above shows;
    // only the particles are left out.
    EXPECT_EQ(particlesOf(*handler->MainGroup()->GoodViews()[1]), 0u) << "yellow cards";
}

TEST_F(InGameTokensTest, AViewWithoutItsCometViewLogsAndTheOthersStillArrive) {
    ExpectErrors({"but GondelIGMITokenCometView component can not be found."});
    GondelGoodsInventoryGameStep& step = StartBag();
    InGameGoodsViewHandler* handler = step.Handler();
    ASSERT_NE(handler, nullptr);
    handler->AddGood(Tokens({{3, 55}, {4, 82}}));
    Placed();
    ASSERT_EQ(handler->MainGroup()->GoodViews().size(), 2u);
    // The component is removed after placement but before the gathering second is over, so the
    // group finds it gone just when it wants to start the flight.
    engine::Destroy(handler->MainGroup()
                        ->GoodViews()[0]
                        ->GameObject()
                        .GetComponent<GondelIGMITokenCometView>());
    FlyAll(*handler);
    EXPECT_EQ(CountLines("Trying to start comet animation for good: "), 1u);
    EXPECT_EQ(Plays("IGMI_Token_Comet"), 1u) << "only the other one flew";
    // The counter that could not fly still counts as arrived. The bag reacts twice for one comet,
    // so a broken view does not hold up the goods around it.
    EXPECT_EQ(Plays("IGMI_Bag_Receive"), 2u);
}

TEST_F(InGameTokensTest, GoodsBeforeTheGroupsExistWaitAndShowOnceTheyAreBuilt) {
    engine::GameObject* bag =
        engine::Instantiate("GondelGoodsInventory", &DefaultCanvas().Transform());
    ASSERT_NE(bag, nullptr);
    // The bag is switched off before a frame has passed, which keeps the handler from building its
    // groups while AddGood can already be called on it.
    bag->SetActive(false);
    auto* handler = bag->GetComponent<InGameGoodsViewHandler>();
    handler->AddGood(Tokens({{3, 55}}));
    // A whole second goes by without groups, to show that waiting goods are kept and do not
    // expire.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(handler->MainGroup(), nullptr);
    bag->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return handler->MainGroup() != nullptr; }, engine::Seconds(2)));
    EXPECT_EQ(ViewsText(handler->MainGroup()), "55/3x1;");
    // This bag was instantiated by the test itself instead of through StartBag, so the test also
    // removes it.
    engine::Destroy(bag);
}

// ---- The bag and balance steps ---------------------------------------------

TEST_F(InGameTokensTest, BattlePassCrownsFlyIntoTheBagWithoutJoiningItsGoods) {
    GondelGoodsInventoryGameStep& step = StartBag();
    InGameGoodsViewHandler* handler = step.Handler();
    ASSERT_NE(handler, nullptr);
    struct Case {
        const char* frame;
        std::string shown;
    };
    // The last number of the frame is the crown count: 0 makes no counter at all, 3 makes one
    // reading "PPx3;". The case without crowns comes first, so the single arrival counted after
    // the loop belongs to the second.
    const Case cases[] = {{"H4{777,1,0,0}", ""}, {"H4{777,1,0,3}", "PPx3;"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        Deliver(c.frame);
        Placed();
        EXPECT_EQ(ViewsText(handler->MainGroup()), c.shown);
        FlyAll(*handler);
        // Crowns use the same counters and the same flight as tokens, but the bag's list stays
        // empty even after they have landed.
        EXPECT_EQ(Held(step), "");
    }
    EXPECT_EQ(Plays("IGMI_Bag_Receive"), 1u) << "the crown reached the bag";
}

TEST_F(InGameTokensTest, AReconnectRefillsTheBagWithTheAwardedGoods) {
    struct Case {
        const char* name;
        int colourChoices;
        std::string held;
    };
    const Case cases[] = {{"none awarded: the bag as built", 0, ""},
                          {"a colour switch awarded twice", 2, "55/3x2;"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ChallengeTypes> colour{ChallengeTypes::WinAndColorSwitchXTimes};
        // Each call awards one colour switch, so two calls give "55/3x2;". They have to come
        // before StartBag, which fills the bag from what has been awarded by then. Awards are not
        // reset between the cases, hence the empty case goes first.
        for (int i = 0; i < c.colourChoices; ++i)
            awards->ProgressChallengesTypes(&colour, true, false);
        GondelGoodsInventoryGameStep& step = StartBag(true);
        EXPECT_EQ(Held(step), c.held);
        // The inventory view and the step sit on separate objects, so both are destroyed, and a
        // step is run before the next case starts another bag.
        engine::Destroy(&step.InventoryView()->GameObject());
        engine::Destroy(&step.GameObject());
        Step();
    }
}

TEST_F(InGameTokensTest, ABagWithoutTheTokenDisplayIsReportedAndCrownsThenShowNothing) {
    ExpectErrors({"Can not find component InGameGoodsViewHandler on inventory view game object."});
    // Registers a bag that has the inventory view but no InGameGoodsViewHandler, which lets
    // StartBag succeed while the lookup of the handler fails.
    engine::Assets::Register<engine::Template>(
        "TokenTest/PlainBag", std::make_shared<engine::Template>("TokenTest/PlainBag", [] {
            auto bag = engine::GameObject::CreateDetached("PlainBag", true);
            bag->AddComponent<GoodsInventoryView>();
            return bag;
        }));
    GondelGoodsInventoryGameStep& step = StartBag(false, "TokenTest/PlainBag");
    ASSERT_NE(step.InventoryView(), nullptr);
    EXPECT_EQ(step.Handler(), nullptr);
    EXPECT_EQ(CountLines("Can not find component InGameGoodsViewHandler"), 1u);
    // With no handler the crowns have nowhere to be shown. The two seconds that follow outlast the
    // placement delay, so a late counter would still be noticed.
    Deliver("H4{777,1,0,3}");
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Plays("IGMI_Token_Entry"), 0u);
}

TEST_F(InGameTokensTest, TheBalanceStepRewritesOnlyStoredBalancesAndOnlyUntilTheRoundEnds) {
    auto& balances =
        engine::GameObject::Create("Balances")->AddComponent<GondelPostBalanceUpdateStep>();
    balances.InitStep(record.get());
    // The stored keys consist of "Currency", the code of the good and the user id. Only the one
    // for coins is seeded, with a value that the step must replace.
    const std::string coins = "CurrencyC" + std::to_string(kUserId);
    const std::string gems = "CurrencyG" + std::to_string(kUserId);
    engine::Prefs::Store().SetString(coins, "1");
    QuarloGoodsList won;
    won.AddGood(GoodCoins(250, 0));
    won.AddGood(GoodGem(4, 0));
    QO::C().Goods().AddGoods(&won);
    // The stored text becomes the user's whole balance, not the old "1" plus the 250 just won.
    // Gems were won in the same list, but without a stored key none is created.
    EXPECT_EQ(engine::Prefs::Store().GetString(coins), std::to_string(Balance("C")));
    EXPECT_FALSE(engine::Prefs::Store().HasKey(gems)) << "the lobby never stored it";

    // This frame ends the round, and the queue is released so that the frame is really handled
    // before the second award.
    Deliver("G4{777,0}");
    ReleaseGameQueue();
    const std::string before = engine::Prefs::Store().GetString(coins);
    // The same goods are added once more. If the step were still listening, the stored coins would
    // change by another 250 and differ from the snapshot.
    QO::C().Goods().AddGoods(&won);
    EXPECT_EQ(engine::Prefs::Store().GetString(coins), before) << "after the end of the round";
}
