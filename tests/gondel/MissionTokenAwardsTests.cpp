// The mission tokens the client guesses during a match: which match events
// give which tokens, what is shown and what is kept in the device store for
// the running game, and the end-game total.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/table/TableObjectPlacementController.h"
#include "engine/core/Destroy.h"
#include "gondel/flow/match/MissionTokensFixture.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/phases/PhaseDataModel.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

// The change-colour effect's pick, as its buttons report it.
class ColourPick : public SpecialCardChangeColorPresenter {
public:
    void Pick(const std::string& colour) { PlayerPickedColor(colour); }
};

// A record of no match command's kind.
struct StrayRecord : DTO {};

class MissionTokenAwardsTest : public MissionTokensFixture {
protected:
    // Makes a new effect for the pick and removes it again, so two calls in a row are two separate
    // colour choices and add up to two tokens.
    void ChooseColour() {
        auto* pick = &engine::GameObject::Create("Pick")->AddComponent<ColourPick>();
        pick->Pick("R");
        engine::Destroy(&pick->GameObject());
        Step();
    }
    // A new director of the same game with nothing stored (the match's
    // own is removed), so that each case starts afresh.
    void FreshDirector() {
        // The id has to be read before the old director is destroyed; it is handed to the new one
        // below, so later reads and writes still belong to the same game.
        const int32_t game = awards->CurrentGameId();
        engine::Destroy(&awards->GameObject());
        // Deleted before the new director exists, so it cannot pick up tokens that the previous
        // case stored.
        engine::Prefs::Store().DeleteKey(Key());
        awards = &engine::GameObject::Create("Awards")->AddComponent<GondelAwardsDirector>();
        awards->_playerDirector = engine::Ref<PlayerDirector>(director);
        awards->SetGameId(game);
        Step();
        // Cleared last, so that whatever was shown while the directors changed over does not count
        // for the next case.
        shown.clear();
    }
};

}  // namespace

TEST_F(MissionTokenAwardsTest, TheMatchEventsShowAndStoreTheTokensOfTheMatchingMissions) {
    // The peer messages and stored entries below carry this id; with another one the tokens would
    // belong to a different game.
    EXPECT_EQ(awards->CurrentGameId(), 777) << "from G1";
    ExpectErrors({"Match message S1 refused"});
    // Tokens are written as type/IDxquantity, so 55/3x2 is two tokens of mission 3 with challenge
    // type 55. The shown list has one text per announcement, in order, while the stored text is
    // the sum.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> shown;
        std::string stored;
    };
    // Showing and storing are separate steps for played cards. The client's own play shows its
    // tokens, and the confirmed result stores only the card's: 83/1 is shown but never reaches the
    // store. A confirmed result alone therefore shows nothing and still stores, as with Y5|Y7
    // giving 51/2x2. A colour choice and the super cube do both.
    const std::vector<Case> cases = {
        {"the client's last card: the phase and the card's yellow, stored when confirmed",
         [&] { ClientPlaysLastCard("Y5"); },
         {"83/1x1;51/2x1;"},
         "51/2x1;"},
        {"a play whose second card the deck does not know is refused and stores nothing",
         [&] { PlayResult("Y5|Z5"); },
         {},
         ""},
        {"two confirmed yellow cards", [&] { PlayResult("Y5|Y7"); }, {}, "51/2x2;"},
        {"the opponent's confirmed play", [&] { PlayResult("Y5", 0); }, {}, ""},
        {"a colour choice", [&] { ChooseColour(); }, {"55/3x1;"}, "55/3x1;"},
        {"two colour choices stack",
         [&] {
             // Each choice is announced as a single token, but the store merges them into one
             // entry: 1 + 1 gives 55/3x2.
             ChooseColour();
             ChooseColour();
         },
         {"55/3x1;", "55/3x1;"},
         "55/3x2;"},
        {"the super cube at the client's seat",
         [&] {
             // The third value is the seat. Here it is 1, the client's.
             Deliver("B3{777,0,1,{Y5,,R1},80,{}}");
             ReleaseGameQueue();
         },
         {"82/4x1;"},
         "82/4x1;"},
        {"the super cube at another seat",
         [&] {
             // The same record but for the seat, 0 instead of 1, so the seat alone decides that
             // nothing is given.
             Deliver("B3{777,0,0,{Y5,,R1},80,{}}");
             ReleaseGameQueue();
         },
         {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDirector();
        c.act();
        // Frames pass before the checks, so that a token shown or stored late would still be
        // caught in the cases that expect none.
        StepFrames(2);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(StoredTokens(), c.stored);
    }
}

TEST_F(MissionTokenAwardsTest, EachMistypedRecordLogsItsWarningAndChangesNothing) {
    auto stray = std::make_shared<StrayRecord>();
    struct Case {
        std::function<void()> raise;
        std::string warning;
    };
    // The events are raised directly with a record of the wrong type. The fourth case reaches the
    // same warning as the third, but by way of a play result.
    const std::vector<Case> cases = {
        {[&] { StartGameCommand::StartGameReceivedFromServer().Invoke(stray); },
         "GondelAwardsDirector.OnGameStart received dto which is not a StartGameCommandDTO."},
        {[&] { ReconnectCommand::OnCommandReceived().Invoke(stray); },
         "GondelAwardsDirector.OnReconnect received dto which is not a ReconnectCommandDTO."},
        {[&] { PlayCardCommand::OnPlayCardCommandReturned().Invoke(stray); },
         "GondelAwardsDirector.OnPlayCardCommandReturnedEvaluator called with invalid dto type."},
        {[&] { PlayResult("Y5", 1, 3); },
         "GondelAwardsDirector.OnPlayCardCommandReturnedEvaluator called with invalid dto type."},
        {[&] { PlayBoosterCommand::OnActivateBoosterCommandArrived().Invoke(stray); },
         "GondelAwardsDirector.OnBoosterPlayed received dto which is not a "
         "ActivateBoosterCommandDTO."},
        {[&] {
             // This event carries a presenter and not a record, so the wrong type here is a plain
             // card presenter that is not a Gondel one.
             auto& plain = engine::GameObject::Create("Plain")->AddComponent<BaseCardPresenter>();
             TableObjectPlacementController::OnTableObjectPlacement().Invoke(&plain, true);
         },
         "GondelAwardsDirector.OnPlayCard called with invalid gondel card presenter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // Two cases share one warning text; without clearing, the second of them would count two
        // lines.
        Logs().Clear();
        c.raise();
        StepFrames(2);
        EXPECT_EQ(CountLines(c.warning), 1u);
        EXPECT_EQ(awards->CurrentGameId(), 777);
        EXPECT_TRUE(shown.empty());
        // The director is not renewed between cases, so an entry left by one of them would also
        // fail those after it.
        EXPECT_EQ(Stored(), "<none>");
    }
}

TEST_F(MissionTokenAwardsTest, TheEntryOfTheGameSurvivesReopeningTheStoreAndAnotherGameDropsIt) {
    ChooseColour();
    ChooseColour();
    // The entry is the game id, a bar and a JSON array. Both choices are merged into one item with
    // quantity 2.
    EXPECT_EQ(Stored(),
              "777|[{\"Quantity\":2,\"ID\":3,\"ChallengeType\":55,\"TypeCode\":\"MissionToken\","
              "\"GoodName\":\"MissionToken\"}]");
    // Reopening shows that the tokens come back from what was written and not from values still in
    // memory.
    OpenStore();
    EXPECT_EQ(StoredTokens(777), "55/3x2;");

    Logs().Clear();
    // Reading for another game is not passive: it logs the mismatch and deletes the entry. The
    // read for 777 therefore has to come first.
    EXPECT_EQ(StoredTokens(778), "");
    EXPECT_EQ(CountLines("were saved for a different game id: 777, current: 778"), 1u);
    EXPECT_FALSE(engine::Prefs::Store().HasKey(Key()));
}

TEST_F(MissionTokenAwardsTest, AnUnreadableEntryGivesItsLineAndNoTokensAndTheNextSaveReplacesIt) {
    ExpectErrors({"Could not deserialize goods: ", "Deserialized goods are null: "});
    // The stored text and the log line it must cause; an empty line marks an entry that is valid
    // but holds no tokens.
    struct Case {
        std::string value;
        std::string line;
    };
    // The cases fail at successive stages. The text must split at the bar into exactly two parts
    // (three and one are refused), and the second must not be blank. It must then parse as an
    // array whose items have a numeric quantity and an accepted challenge type. A JSON null
    // parses, but has a line of its own.
    const std::vector<Case> cases = {
        {"777|[]|x", "are invalid: 777|[]|x"},
        {"777", "are invalid: 777"},
        {"777| ", "Stored awards value is corrupted: 777| "},
        {"777|{\"Quantity\":1}", "Could not deserialize goods: {\"Quantity\":1}"},
        {"777|[1,2", "Could not deserialize goods: [1,2"},
        {"777|[{\"Quantity\":\"1\",\"ID\":3,\"ChallengeType\":55}]",
         "Could not deserialize goods: [{\"Quantity\":\"1\""},
        {"777|[{\"Quantity\":1,\"ID\":3,\"ChallengeType\":-4}]", "Could not deserialize goods: "},
        {"777|null", "Deserialized goods are null: null"},
        {"777|[]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        FreshDirector();
        // Written after the new director is made, because making it deletes the key.
        engine::Prefs::Store().SetString(Key(), c.value);
        Logs().Clear();
        // The entry is read during this call, not when the director was made, so the log line
        // appears here.
        EXPECT_EQ(TokensText(awards->AwardedGoodsList()), "");
        if (!c.line.empty()) {
            // Counted before the next choice, so only the read above can have logged it.
            EXPECT_EQ(CountLines(c.line), 1u);
        }
        ChooseColour();
        // Exactly one token, so nothing is salvaged from the bad entry: had the item with quantity
        // "1" been accepted, this would be 55/3x2.
        EXPECT_EQ(StoredTokens(), "55/3x1;");
    }
}

TEST_F(MissionTokenAwardsTest, TheEndGameTotalAddsPhasesAndBetsOnTopAndMultipliesOnlyItsCopy) {
    ChooseColour();
    // With the client at phase 3, each phase mission adds 2 tokens to the total.
    PhaseDataModel phases(4);
    phases.UpdateClientPhases(3);
    // A null phase model leaves the phase missions out, and the flag does the same for the bets.
    struct Case {
        const char* name;
        const PhaseDataModel* phases;
        bool bets;
        int32_t multiplication;
        std::string total;
    };
    // The factor applies to the whole sum: tripling turns 2 into 6 for the phases and 1 into 3 for
    // the rest. The single total is asked for again after the tripled one, so a factor left in the
    // kept goods would show.
    const std::vector<Case> cases = {
        {"stored alone", nullptr, false, 1, "55/3x1;"},
        {"phase 3: two per phase mission, completed ones too", &phases, false, 1,
         "83/1x2;83/5x2;55/3x1;"},
        {"with the bets", nullptr, true, 1, "55/3x1;84/6x1;85/7x1;"},
        {"tripled", &phases, true, 3, "83/1x6;83/5x6;55/3x3;84/6x3;85/7x3;"},
        {"again single: nothing kept was tripled", &phases, true, 1,
         "83/1x2;83/5x2;55/3x1;84/6x1;85/7x1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TokensText(awards->GetAllAwardedGoods(c.phases, c.bets, c.multiplication)),
                  c.total);
    }
    EXPECT_EQ(StoredTokens(), "55/3x1;");
}

namespace {

// The director before a match starts, for a player signed in with
// experiment 9 at a value, against the fake game server.
class AwardsSwitchTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        FillMissions(UsualMissions());
        // The callback writes into this fixture, so TearDown releases it before the base fixture
        // is taken down.
        subscription = AwardsDirector::OnAwardsAdded().AddScoped(
            [this](const QuarloGoodsList& goods) { shown.push_back(TokensText(goods)); });
    }
    void TearDown() override {
        subscription = {};
        FakeServerFixture::TearDown();
    }
    void LogInWith(std::optional<std::string> value) {
        server.EditLogin([&](engine::Json& login) {
            // The list is replaced on each login, so no value from an earlier one remains. Without
            // a value the experiment is absent altogether, not present and blank.
            login["ab"] = engine::Json::array();
            if (value)
                login["ab"].push_back({{"id", 9}, {"vVe", *value}});
        });
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }
    // Dereferences the user, so it may only be called once a player is signed in.
    static std::string Key() { return "AwardedGoods_" + std::to_string(QO::M().User()->GetID()); }

    QuarloPlatformUserController* users = nullptr;
    std::vector<std::string> shown;
    engine::ScopedSubscription subscription;
};

}  // namespace

TEST_F(AwardsSwitchTest, OnlyExperimentNineAtOneKeepsTheDirectorFollowingTheMatch) {
    PhaseDataModel phases(4);
    phases.UpdateClientPhases(3);
    struct Case {
        std::optional<std::string> value;
        bool follows;
    };
    // The value is compared as a number, so "01" counts as 1; text that is no number and a missing
    // experiment both leave the director off.
    const Case cases[] = {{"1", true},   {"01", true}, {"0", false},
                          {"-1", false}, {"x", false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("no value"));
        LogInWith(c.value);
        // Stored before the director is made, for a game that this test never sets on it. The four
        // tokens must not appear in any result below.
        engine::Prefs::Store().SetString(Key(),
                                         "777|[{\"Quantity\":4,\"ID\":3,\"ChallengeType\":55}]");
        auto& awards = engine::GameObject::Create("Awards")->AddComponent<GondelAwardsDirector>();
        Step();
        EXPECT_EQ(awards.IsEnabled(), c.follows);
        shown.clear();
        auto* pick = &engine::GameObject::Create("Pick")->AddComponent<ColourPick>();
        pick->Pick("R");
        // No frame is stepped after the pick: a following director announces the token within the
        // call itself.
        EXPECT_EQ(shown,
                  c.follows ? std::vector<std::string>{"55/3x1;"} : std::vector<std::string>{});
        if (!c.follows) {
            // The match record still asks it at the end: the won phases, and
            // the entry of another game read against no game at all.
            EXPECT_EQ(TokensText(awards.GetAllAwardedGoods(&phases, true, 1)), "83/1x2;83/5x2;");
            EXPECT_FALSE(engine::Prefs::Store().HasKey(Key()));
        }
        // Both objects go before the next value is tried; a following director left alive would
        // answer the next pick too.
        engine::Destroy(&awards.GameObject());
        engine::Destroy(&pick->GameObject());
        Step();
    }
}

TEST_F(AwardsSwitchTest, WithoutASignedInPlayerNothingIsReadOrWritten) {
    ASSERT_EQ(QO::M().User(), nullptr);
    auto& awards = engine::GameObject::Create("Awards")->AddComponent<GondelAwardsDirector>();
    awards.SetGameId(777);
    const std::vector<ChallengeTypes> colour{ChallengeTypes::WinAndColorSwitchXTimes};
    // Called directly in place of a match event. The token is still announced without a player,
    // and is then held in memory.
    awards.ProgressChallengesTypes(&colour, true, true);
    EXPECT_EQ(shown, std::vector<std::string>{"55/3x1;"});
    EXPECT_EQ(TokensText(awards.AwardedGoodsList()), "55/3x1;") << "kept for this run only";
    // Signing in makes the key available for the check, and also shows that the tokens held in
    // memory are not written out at login.
    LogInWith("1");
    EXPECT_FALSE(engine::Prefs::Store().HasKey(Key()));
}
