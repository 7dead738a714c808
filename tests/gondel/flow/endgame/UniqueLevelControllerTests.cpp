// The unique level: "getLevelData" through the real REST client against the
// fake game server, its model, when it is asked again, and the difficulty
// art and views through the keyed catalogue of the shipped assets.
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "gondel/flow/endgame/PreGamePopupUniqueLevelView.h"
#include "gondel/flow/endgame/QuitAndRevivePopupUniqueLevelView.h"
#include "gondel/flow/match/UniqueLevelFixture.h"
#include "goods/QuarloGood.h"

using json = engine::Json;

namespace {

// The body of a request for table id.
json TableBody(int id) {
    // Tests compare Requests() with lists of these bodies by equality, so "tId" has to stay the
    // sole member: one more key here, or one more sent by the client, makes each of those
    // comparisons fail.
    json body = json::object();
    body["tId"] = id;
    return body;
}

// One buy-in item as a bare object. LevelAnswer takes it inside an array, and the "buy-in not an
// array" case passes it unwrapped on purpose.
json CoinsItem(int quantity) {
    return {{"gTe", "C"}, {"id", 0}, {"quy", quantity}};
}

// An answer object with "sts" "S" and these members.
json LevelAnswer(std::optional<json> level, json buyIn = json::array({CoinsItem(500)}),
                 std::optional<int> multiplier = 3, std::optional<int> stars = 2) {
    // An empty optional leaves its key out of the answer altogether, which differs from sending
    // null or "". The buy-in list has no such switch: "bgl" is written even when the array is
    // empty. With the defaults the answer carries 500 coins, a multiplier of 3 and 2 stars.
    json answer = json::object();
    if (level)
        answer["lvl"] = *level;
    answer["bgl"] = std::move(buyIn);
    if (multiplier)
        answer["mpr"] = *multiplier;
    if (stars)
        answer["strs"] = *stars;
    return FakeGameServer::Success(std::move(answer));
}

class UniqueLevelControllerTest : public UniqueLevelFixture {
protected:
    size_t LinesOf(const std::string& text) { return LinesWith(text).size(); }
};

}  // namespace

TEST_F(UniqueLevelControllerTest, AnAnswerBecomesTheModel) {
    // StartLevels already brings in one model, so the loop counts updates relative to the value
    // before each fetch instead of from zero.
    StartLevels();
    struct Case {
        const char* name;
        json answer;
        UniqueLevels level;
        std::vector<int64_t> coins;
        const char* text;
    };
    // The level is read leniently: case does not matter, a word works as well as its letter, and
    // an unknown, empty or absent level becomes NORMAL. A buy-in that is an object instead of an
    // array costs only the goods, while the level "S" beside it still counts. A null text skips
    // the check of ToString and of the log line.
    const Case cases[] = {
        {"lower-case hard",
         LevelAnswer(json("hard")),
         UniqueLevels::HARD,
         {500},
         "[UniqueLevelModel: Level HARD, Multiplier: 3, Stars: 2]"},
        {"letter", LevelAnswer(json("H")), UniqueLevels::HARD, {500}, nullptr},
        {"unknown letter", LevelAnswer(json("x")), UniqueLevels::NORMAL, {500}, nullptr},
        {"blitz", LevelAnswer(json("b")), UniqueLevels::BLITZ, {500}, nullptr},
        {"empty level", LevelAnswer(json("")), UniqueLevels::NORMAL, {500}, nullptr},
        {"no level",
         LevelAnswer(std::nullopt, json::array(), 1, 0),
         UniqueLevels::NORMAL,
         {},
         "[UniqueLevelModel: Level NORMAL, Multiplier: 1, Stars: 0]"},
        {"buy-in not an array",
         LevelAnswer(json("S"), CoinsItem(500)),
         UniqueLevels::SUPER_HARD,
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerLevels(c.answer);
        // The baseline is taken and the log emptied just before the fetch, so the one update and
        // the one model line expected below can only come from this case.
        const int before = modelUpdates;
        Logs().Clear();
        Fetch();
        EXPECT_EQ(modelUpdates, before + 1);
        ASSERT_NE(Model(), nullptr);
        EXPECT_EQ(Model()->Level, c.level);
        // Quantities are gathered in list order and compared as a whole, so an empty expectation
        // also proves that no good slipped into the buy-in list.
        std::vector<int64_t> coins;
        for (const auto& good : Model()->BuyInQuarloGoodsList.Goods) {
            EXPECT_EQ(good->TypeCode(), "C");
            coins.push_back(good->Quantity);
        }
        EXPECT_EQ(coins, c.coins);
        if (c.text != nullptr) {
            EXPECT_EQ(Model()->ToString(), c.text);
            EXPECT_EQ(LinesOf(std::string(UniqueLevelController::MODEL_UPDATE_LINE) + c.text), 1u);
        }
    }
}

// Two kinds of failure must end alike: an answer that arrives but lacks a required number, and a
// request that fails before there is a level to read. In contrast to "lvl", neither "mpr" nor
// "strs" has a fallback.
TEST_F(UniqueLevelControllerTest, AnAnswerThatCannotBeReadKeepsTheModelAndTellsNobody) {
    ExpectErrors({UniqueLevelController::REQUEST_FAILED_LINE,
                  "Network Exception was raised during request, command: getLevelData",
                  "Tried parsing response data as JSON, but failed."});
    StartLevels();
    // The last two cases answer on this path at the peer itself, because a bare status 500 and a
    // body that is not JSON have to bypass the answers built by FakeGameServer.
    const std::string path = FakeGameServer::PathOf(kCommand, kPrefix);
    struct Case {
        const char* name;
        std::function<void()> serve;
        const char* line;
    };
    const Case cases[] = {
        {"no multiplier",
         [&] { AnswerLevels(LevelAnswer(json("H"), json::array(), std::nullopt)); },
         "lacks \"mpr\" or \"strs\""},
        {"no stars", [&] { AnswerLevels(LevelAnswer(json("H"), json::array(), 3, std::nullopt)); },
         "lacks \"mpr\" or \"strs\""},
        {"failed status", [&] { AnswerLevels(FakeGameServer::Failure(12, "no level")); },
         UniqueLevelController::REQUEST_FAILED_LINE},
        {"HTTP 500",
         [&] {
             peer.On("POST", path,
                     [](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(500, "down"); });
         },
         UniqueLevelController::REQUEST_FAILED_LINE},
        {"not JSON",
         [&] {
             peer.On("POST", path, [](const TestHttpPeer::Request&) {
                 return TestHttpPeer::Bytes(200, "<html>");
             });
         },
         UniqueLevelController::REQUEST_FAILED_LINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Model() is compared as a pointer, so the check after the fetch demands the very same
        // object, not a new one with equal contents.
        const auto kept = Model();
        c.serve();
        Logs().Clear();
        Fetch();
        EXPECT_EQ(Model(), kept);
        // The count is absolute here: the single update is the one from StartLevels, and no
        // failing case may add to it, whatever the order of the cases.
        EXPECT_EQ(modelUpdates, 1);
        EXPECT_EQ(LinesOf(c.line), 1u);
        EXPECT_EQ(LinesOf(UniqueLevelController::MODEL_UPDATE_LINE), 0u);
    }
}

TEST_F(UniqueLevelControllerTest, InitAfterTheLobbyDataAsksForTheHighestTableSigned) {
    StartLevels();
    // Exactly one request may have gone out, for table 7, which is the table of the user's
    // starting level.
    EXPECT_EQ(Requests(), (std::vector<json>{TableBody(7)}));
    const auto sent = peer.Requests(FakeGameServer::PathOf(kCommand, kPrefix));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].Header("Digest").empty()) << "the peer checked this signature";
    // The peer's default answer: a normal level whose 100 coins the login covers.
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->ToString(), "[UniqueLevelModel: Level NORMAL, Multiplier: 1, Stars: 0]");
    const QuarloGood* buyIn = Model()->GetBuyInGood();
    ASSERT_NE(buyIn, nullptr);
    EXPECT_EQ(buyIn->TypeCode(), "C");
    EXPECT_EQ(buyIn->Quantity, 100);
    EXPECT_FALSE(Levels().IsDifficultyActive());
}

TEST_F(UniqueLevelControllerTest, TheSameTableAndLevelAreNotAskedAgain) {
    StartLevels();
    Logs().Clear();
    // Nothing has changed since the first answer, so this call has to stop at the comparison of
    // table and level: the request count stays at 1 and one skip line is logged.
    Levels().UpdateModel();
    StepFrames(3);
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_EQ(LinesWith("Skipped updating").size(), 1u);
    EXPECT_TRUE(
        Logged("UniqueLevelController - Skipped updating Table data), LobbyTableId: 7, "
               "lastTableModelLoaded: 7, lastTotalGamesWon: 0, totalGamesWon: 0"));

    // Level 2: the same table, another level; level 3: the next table.
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        User().SetLevel(level, 100, 0, false);
        Levels().UpdateModel();
        // The level doubles as the expected number of updates: the start made the first, level 2
        // makes the second and level 3 the third. Changing the levels in the loop breaks that
        // match.
        ASSERT_TRUE(WaitForUpdates(level));
        // The remembered value is one less than the user's level here: 1 at level 2 and 2 at level
        // 3, after 0 at the start. This is how level 2 causes a new request although its table is
        // still 7.
        EXPECT_EQ(Levels().lastTotalGamesWon, level - 1);
    }
    EXPECT_EQ(Requests(), (std::vector<json>{TableBody(7), TableBody(7), TableBody(8)}));
    ASSERT_NE(Levels().lastTableModelLoaded, nullptr);
    EXPECT_EQ(Levels().lastTableModelLoaded->TableId, 8);
}

TEST_F(UniqueLevelControllerTest, InitBeforeTheLobbyDataWaitsForItOnce) {
    ASSERT_NE(LobbyTablesController::Instance(), nullptr);
    // Init comes before any login here, so there is no lobby data to pick a table from and no
    // request may leave yet.
    Levels().Init();
    StepFrames(3);
    EXPECT_TRUE(Requests().empty());
    LogIn();
    ASSERT_TRUE(WaitForUpdates(1));
    LogIn();
    StepFrames(3);
    EXPECT_EQ(Requests(), (std::vector<json>{TableBody(7)}));
    EXPECT_EQ(modelUpdates, 1);
    // An absent skip line says more than an unchanged request count: the second login did not even
    // reach the comparison in UpdateModel, so the wait for lobby data ended with the first.
    EXPECT_TRUE(LinesWith("Skipped updating").empty()) << "the second parse asks nothing";
}

// The first answer is held until the second request's answer was taken.
TEST_F(UniqueLevelControllerTest, AnOlderAnswerArrivingLastIsDropped) {
    // These three are shared between the request handler and the test body, which run at the same
    // time. The flag is read and written under the mutex only.
    std::mutex mutex;
    std::condition_variable released;
    bool releaseFirst = false;
    server.Handle(
        kCommand,
        [&](const TestHttpPeer::Request&, const json& body) {
            // Just the request for table 7 is held back; table 8 is answered at once with another
            // level, so the model tells which answer won. The wait is limited to ten seconds, so a
            // test that never releases it cannot hang for good.
            if (body.value("tId", 0) == 7) {
                std::unique_lock lock(mutex);
                released.wait_for(lock, std::chrono::seconds(10), [&] { return releaseFirst; });
                return LevelAnswer(json("H"));
            }
            return LevelAnswer(json("B"));
        },
        kPrefix);
    const auto release = [&] {
        std::lock_guard lock(mutex);
        releaseFirst = true;
        released.notify_all();
    };
    LogIn();
    Levels().Init();
    // The first request must have reached the peer before the level changes. Otherwise the older
    // request might not be under way yet, and there would be no late answer to drop.
    ASSERT_TRUE(PumpUntil([&] { return Requests().size() == 1; }, std::chrono::seconds(10)));
    User().SetLevel(3, 100, 0, false);
    Levels().UpdateModel();
    // The result is kept and asserted only after release(). An assertion here would leave the test
    // on failure while the handler still waits on its locals.
    const bool newer = WaitForUpdates(1);
    release();
    ASSERT_TRUE(newer);
    // The model can be judged only once the late answer has been dealt with; checked earlier,
    // BLITZ would prove nothing about the drop.
    ASSERT_TRUE(PumpUntil([&] { return Logged("getLevelData answer of table 7"); },
                          std::chrono::seconds(10)));
    EXPECT_EQ(Requests(), (std::vector<json>{TableBody(7), TableBody(8)}));
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->Level, UniqueLevels::BLITZ);
    EXPECT_EQ(modelUpdates, 1);
    EXPECT_EQ(LinesWith("UniqueLevelController dropped the getLevelData answer of table 7").size(),
              1u);
}

namespace {

std::shared_ptr<UniqueLevelModel> ModelOf(UniqueLevels level, int multiplier = 1) {
    auto model = std::make_shared<UniqueLevelModel>();
    model->Level = level;
    model->Multiplier = multiplier;
    return model;
}

}  // namespace

TEST_F(UniqueLevelControllerTest, TheArtOfADifficultyComesFromTheCatalogueAndIsReleased) {
    UseShippedAssets();
    auto& catalog = World().System<engine::AssetCatalog>();
    struct Case {
        const char* name;
        std::shared_ptr<UniqueLevelModel> model;
        UniqueLevelsLocation location;
        bool sprite;
        const char* key;  // null: no art
    };
    // A key joins the location and the level, as in QuitPopup and HARD giving "QuitPopup_HARD".
    // There are three ways to get no art: a NORMAL level, no model at all, and a pair for which
    // the catalogue holds no key.
    const Case cases[] = {
        {"quit popup, hard", ModelOf(UniqueLevels::HARD), UniqueLevelsLocation::QuitPopup, false,
         "QuitPopup_HARD"},
        {"summary, blitz", ModelOf(UniqueLevels::BLITZ), UniqueLevelsLocation::EndGameSummaryScreen,
         true, "EndGameSummaryScreen_BLITZ"},
        {"normal", ModelOf(UniqueLevels::NORMAL), UniqueLevelsLocation::QuitPopup, false, nullptr},
        {"no model", nullptr, UniqueLevelsLocation::EndGameSummaryScreen, true, nullptr},
        {"no such key", ModelOf(UniqueLevels::FREEZE), UniqueLevelsLocation::PreGamePopupBets,
         false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Levels().SetUniqueLevelModel(c.model);
        bool found = false;
        if (c.sprite) {
            found = Await(Levels().GetUniqueLevelSprite(c.location)) != nullptr;
        } else {
            // The template lives only in this block, and the sprite above only within its
            // expression. Both are gone when the reference count is read below, so 0 means the
            // controller holds nothing back either.
            const auto art = Await(Levels().GetUniqueLevelTemplate(c.location));
            found = art != nullptr;
            if (art) {
                EXPECT_EQ(art->Key(), c.key);
            }
        }
        EXPECT_EQ(found, c.key != nullptr);
        if (c.key != nullptr) {
            EXPECT_EQ(catalog.ReferenceCount(c.key), 0);
        }
    }
}

TEST_F(UniqueLevelControllerTest, TheViewsOfTheTemplatesShowTitleAndMultiplier) {
    UseShippedAssets();
    // The name is registered only if it is still unknown, so running the test again in one process
    // does not register it twice.
    if (!engine::SceneManager::IsRegistered("UniqueLevelTest"))
        engine::SceneManager::Register("UniqueLevelTest", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("UniqueLevelTest");
    struct Case {
        const char* name;
        std::shared_ptr<UniqueLevelModel> model;
        bool shown;
        const char* multiplier;
    };
    const Case cases[] = {
        {"x3", ModelOf(UniqueLevels::HARD, 3), true, "x3"},
        {"x2", ModelOf(UniqueLevels::HARD, 2), true, "x2"},
        {"x1 hidden", ModelOf(UniqueLevels::HARD, 1), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model has to be in place before the template is requested, because its level is part
        // of the catalogue key.
        Levels().SetUniqueLevelModel(c.model);
        const auto art = Await(Levels().GetUniqueLevelTemplate(UniqueLevelsLocation::PreGamePopup));
        ASSERT_NE(art, nullptr);
        engine::GameObject* popup = art->Instantiate(nullptr);
        ASSERT_NE(popup, nullptr);
        auto* view = popup->GetComponent<PreGamePopupUniqueLevelView>();
        ASSERT_NE(view, nullptr);
        // The model goes before the view reads it: no model hides it too.
        if (!c.shown)
            Levels().SetUniqueLevelModel(nullptr);
        // The view is given the title but takes the multiplier from the controller's model at this
        // moment, so a change of model has to come before this call.
        view->InitView("Hard table");
        ASSERT_TRUE(view->levelTitleText && view->multiplierHolder && view->multiplierText);
        EXPECT_EQ(view->levelTitleText->GetText(), "Hard table");
        EXPECT_EQ(view->multiplierHolder->ActiveSelf(), c.shown);
        if (c.multiplier != nullptr) {
            EXPECT_EQ(view->multiplierText->GetText(), c.multiplier);
        }
    }

    // The quit popup's view is checked for its title alone, which is passed in as text and needs
    // nothing from the model beyond the choice of template.
    Levels().SetUniqueLevelModel(ModelOf(UniqueLevels::SUPER_HARD));
    const auto quit = Await(Levels().GetUniqueLevelTemplate(UniqueLevelsLocation::QuitPopup));
    ASSERT_NE(quit, nullptr);
    engine::GameObject* popup = quit->Instantiate(nullptr);
    ASSERT_NE(popup, nullptr);
    auto* title = popup->GetComponent<QuitAndRevivePopupUniqueLevelView>();
    ASSERT_NE(title, nullptr);
    title->UpdateTitleText("Leave the super hard table?");
    ASSERT_TRUE(title->titleText);
    EXPECT_EQ(title->titleText->GetText(), "Leave the super hard table?");
}
