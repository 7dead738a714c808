/*
 * Runs the social crafting commands over HTTP against a fake server and checks both directions:
 * what was sent and what the reply became. A test first sets the server's answer or refusal, then
 * sends a command and awaits its task, and finally looks at the parsed model, the recorded
 * requests or the logged error lines. A failed request or an unreadable reply comes back as null,
 * whereas attacking a village without an owner throws before sending. Server, adapter and comms
 * belong to the fixture, but a failed configuration also writes to the shared QuarloCraftingModel
 * instance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "crafting/comms/CraftingRestCommsSocial.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "goods/kinds/GoodCoins.h"
#include "support/GoodsJson.h"
#include "support/RecordingCommsAdapter.h"
#include "support/fake_server/FakeCraftingServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace social_comms_test {

using json = engine::Json;
using Crafting = FakeCraftingServer;

// -1 stands for a list without a coins entry, which keeps it apart from an entry holding 0 coins.
int64_t CoinsOf(const QuarloGoodsList& goods) {
    const GoodCoins* coins = goods.GetGood<GoodCoins>();
    return coins != nullptr ? coins->Quantity : -1;
}

// The social comms against the fake crafting server on loopback, signed
// with the client's key.
class CraftingRestCommsSocialTest : public FakeServerFixture {
protected:
    // The comms object comes last because its constructor takes the base URL and the adapter's
    // address. The signing key is set before any request can go out.
    void SetUp() override {
        FakeServerFixture::SetUp();
        server.SetSigningKey("test-signing-key");
        comms = std::make_unique<CraftingRestCommsSocial>(&adapter, peer.BaseUrl());
    }
    // Undoes SetUp in reverse: the comms object goes first, while the fixture it talks to is still
    // standing.
    void TearDown() override {
        comms.reset();
        FakeServerFixture::TearDown();
    }

    // Starts from the full default reply and sets one key, so a test states just its difference. A
    // key that is absent, such as "jat", is added.
    static json ConfigWith(const std::string& key, json value) {
        json config = Crafting::DefaultConfig();
        config[key] = std::move(value);
        return config;
    }
    std::shared_ptr<CraftingConfigResponseModel> Config(json answer) {
        crafting.SetAnswer(Crafting::CONFIG, std::move(answer));
        return Await(comms->GetCraftingConfig());
    }
    // The command goes out for index 1 whatever the answer holds, which is why the build test
    // expects a StructureIndex of 1.
    std::shared_ptr<CraftingBuildResponseModel> Build(json answer) {
        crafting.SetAnswer(Crafting::SOCIAL_BUILD, std::move(answer));
        return Await(comms->Build(1));
    }
    // The plain reply has a balance of 1000 and neither a jackpot nor a charge; tests add "jat" or
    // "cGs" to get those.
    static json BuildAnswer() {
        return {{"cBe", 1000}, {"tSe", "I"}, {"oPs", Crafting::SocialStructure(2, 5, 100, "I")}};
    }
    // A village to attack as the fake server answers it.
    std::shared_ptr<QuarloAttackModel> Village() {
        return Await(comms->GetVillageToAttack(std::nullopt));
    }

    // The adapter is declared before the comms object, which holds a pointer to it, so the adapter
    // is destroyed later.
    RecordingCommsAdapter adapter;
    FakeCraftingServer crafting{server};
    std::unique_ptr<CraftingRestCommsSocial> comms;
};

// Reduces each command's own reply type to a bool, so that they all fit the one function type in
// the table below. The task is taken by value because the coroutine must own it until it is
// awaited.
template <typename T>
engine::Task<bool> Succeeded(engine::Task<T> task) {
    co_return static_cast<bool>(co_await std::move(task));
}

TEST_F(CraftingRestCommsSocialTest, EveryCommandGoesSignedWithoutAPrefixWithItsBodyAsSent) {
    std::shared_ptr<QuarloAttackModel> village = Village();
    ASSERT_NE(village, nullptr);
    // The village arrives with a multiplier of 1. Changing it to 0 shows that "bet" is read from
    // the model and that a zero is still written to the body.
    village->AttackMultipleRewards = 0;
    struct Case {
        std::string path;
        // The body as it went, keys in the order received: the attack's
        // keys in theirs, numbers as numbers, the user ids in full.
        std::string body;
        // Holding a function instead of a started task means that building the table sends
        // nothing; each request belongs to its own round of the loop.
        std::function<engine::Task<bool>()> send;
    };
    const auto ok = [](auto task) { return Succeeded(std::move(task)); };
    // Without a user id the key is left out, giving "{}" and not a null. The id 5000000001 does
    // not fit in 32 bits, so it also checks the width of the number written.
    const std::vector<Case> cases{
        {"/getCraftingConfig", "{}", [&] { return ok(comms->GetCraftingConfig()); }},
        {"/getVillageToAttack", "{}", [&] { return ok(comms->GetVillageToAttack(std::nullopt)); }},
        {"/getVillageToAttack", R"({"uId":5000000001})",
         [&] { return ok(comms->GetVillageToAttack(5'000'000'001)); }},
        {"/buildCraftingObject", R"({"oIx":2})", [&] { return ok(comms->Build(2)); }},
        {"/setFtueCompleted", "{}", [&] { return ok(comms->CompleteFtue()); }},
        {"/craftingAttack", R"({"oIx":1,"nAs":1,"aTOId":7,"aUId":5000000001,"bet":0})",
         [&] { return ok(comms->AttackStructure(1, village, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.body);
        const size_t before = crafting.Requests().size();
        EXPECT_TRUE(Await(c.send()));
        const auto requests = crafting.Requests();
        // Exactly one more request per command: a retry or an extra call would fail here.
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().path, c.path);
        // Parsing and dumping again removes differences in spacing, so the comparison is about
        // keys, their order and their values.
        EXPECT_EQ(json::parse(requests.back().body).dump(), c.body);
    }
    EXPECT_EQ(adapter.errors, std::vector<std::string>{});
}

TEST_F(CraftingRestCommsSocialTest, TheConfigurationFillsItsRecordByTheKeyTable) {
    // The plan state from the tier letter and the status.
    struct Case {
        std::string status;
        std::string tierLetter;
        CraftingPlanState planState;
    };
    // The case of the status matters: with the same letter "U", "s" means there is no more content
    // while "S" leaves the plan unknown.
    const std::vector<Case> cases{
        {"s", "U", CraftingPlanState::NoMoreContent}, {"S", "U", CraftingPlanState::Unknown},
        {"S", "I", CraftingPlanState::InProgress},    {"S", "C", CraftingPlanState::Completed},
        {"S", "A", CraftingPlanState::Awarded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status + c.tierLetter);
        json answer = ConfigWith("tSe", c.tierLetter);
        answer["sts"] = c.status;
        // The raw setter is used because each case supplies its own "sts".
        crafting.SetRawAnswer(Crafting::CONFIG, answer);
        const auto config = Await(comms->GetCraftingConfig());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->PlanState, c.planState);
        // The tier state's numeric value is the character code of its letter, so "I" must read as
        // 73.
        EXPECT_EQ(static_cast<int>(config->Tier->State), c.tierLetter.front());
    }

    const auto config = Config(ConfigWith("tOId", 12));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->TokenBalance, 250);
    EXPECT_EQ(config->Tier->Id, 12);
    EXPECT_EQ(config->CraftingLevel, 12) << "the level is the tier id";
    EXPECT_EQ(config->Tier->Name, "Harbour");
    EXPECT_EQ(config->CurrentVillageBundlePath, "crafting/village_3.tar.gz");
    EXPECT_EQ(config->NextVillageBundlePath, "crafting/village_4.tar.gz");
    ASSERT_NE(config->Tier->Structures(), nullptr);
    ASSERT_EQ(config->Tier->Structures()->size(), 3u);
    EXPECT_EQ((*config->Tier->Structures())[2].MaxLevel, 3);
    ASSERT_TRUE(config->Tier->CompletionRewardGoods);
    EXPECT_EQ(CoinsOf(*config->Tier->CompletionRewardGoods), 1000);
    EXPECT_FALSE(config->Tier->TierImages);
    EXPECT_EQ(config->Ftue, nullptr);
    EXPECT_EQ(config->Jackpot, nullptr) << "no \"jat\"";

    // These three keys are optional, but their absence reads differently: the name becomes an
    // empty string, the paths and the reward stay unset, and the structures become an empty list,
    // not a null pointer.
    json bare = Crafting::DefaultConfig();
    bare.erase("ast");
    bare.erase("tPs");
    bare.erase("tGLt");
    const auto withoutAssets = Config(bare);
    ASSERT_NE(withoutAssets, nullptr);
    EXPECT_EQ(withoutAssets->Tier->Name, std::optional<std::string>(""));
    EXPECT_EQ(withoutAssets->CurrentVillageBundlePath, std::nullopt);
    EXPECT_EQ(withoutAssets->NextVillageBundlePath, std::nullopt);
    ASSERT_NE(withoutAssets->Tier->Structures(), nullptr);
    EXPECT_TRUE(withoutAssets->Tier->Structures()->empty());
    EXPECT_FALSE(withoutAssets->Tier->CompletionRewardGoods);

    // A jackpot model exists only when "jat" is in the reply; here "EA" selects its state and the
    // goods list carries its coins.
    const auto withJackpot =
        Config(ConfigWith("jat", {{"gLt", {goods_json::Coins(200)}}, {"pSe", "I"}, {"ste", "EA"}}));
    ASSERT_NE(withJackpot, nullptr);
    ASSERT_NE(withJackpot->Jackpot, nullptr);
    EXPECT_EQ(withJackpot->Jackpot->JackpotState, JackpotState::EligibleAtTheAssignment);
    EXPECT_EQ(CoinsOf(withJackpot->Jackpot->Jackpot), 200);
}

TEST_F(CraftingRestCommsSocialTest, AnyFailedConfigurationLeavesThePlanUnknown) {
    ExpectErrors({"Error sending request", "Hit exception"});
    // Four ways to fail: two refusals by the server, a reply carrying an error number, and a reply
    // whose structure list holds a plain number. All must end the same way.
    const std::vector<std::function<void()>> failures{
        [&] { crafting.Refuse(Crafting::CONFIG, 1); },
        [&] { crafting.Refuse(Crafting::CONFIG, 4); },
        [&] {
            crafting.SetRawAnswer(Crafting::CONFIG, {{"sts", "S"}, {"eNr", 2}});
        },
        // The reader refuses it.
        [&] { crafting.SetAnswer(Crafting::CONFIG, ConfigWith("tPs", json::array({5}))); },
    };
    for (size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(i);
        // Set anew in every round, since otherwise the Unknown left by the previous failure would
        // satisfy the check.
        QuarloCraftingModel::Instance().PlanState = CraftingPlanState::InProgress;
        // This only prepares the server; the failure happens in the request that follows.
        failures[i]();
        EXPECT_EQ(Await(comms->GetCraftingConfig()), nullptr);
        EXPECT_EQ(QuarloCraftingModel::Instance().PlanState, CraftingPlanState::Unknown);
        // The adapter's errors add up over the loop, so i + 1 means one report per failure.
        EXPECT_EQ(adapter.errors.size(), i + 1);
    }
    // The text is the same for all four, including the reply that arrived but could not be read.
    EXPECT_EQ(LinesWith("Error sending request /getCraftingConfig: Unknown error").size(),
              failures.size());
}

TEST_F(CraftingRestCommsSocialTest, ABuildTakesTheJackpotsCoinsOffItsBalance) {
    ExpectErrors({"Error sending request", "Hit exception"});
    json jackpot = BuildAnswer();
    // The jackpot's 250 coins are already part of the 1000 in "cBe", so the model must show 1000 -
    // 250 = 750.
    jackpot["jat"] = {{"gLt", {goods_json::Coins(250)}}, {"ste", "EC"}};
    const auto paid = Build(jackpot);
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->TokenBalance, 750);
    EXPECT_EQ(paid->StructureIndex, 1);
    ASSERT_NE(paid->JackpotResponseModel, nullptr);
    EXPECT_EQ(paid->JackpotResponseModel->JackpotState, JackpotState::EligibleAtTierCompletion);
    EXPECT_EQ(paid->TokenBalanceAfterCharge, std::nullopt) << "no \"cGs\"";
    EXPECT_EQ(paid->TokenGoodsBalance, std::nullopt);
    EXPECT_EQ(paid->Structure.Level, 2);

    // A jackpot without coins is valid and takes nothing off, so the balance stays at 1000.
    json noCoins = BuildAnswer();
    noCoins["jat"] = {{"gLt", json::array()}, {"ste", "EC"}};
    const auto unpaid = Build(noCoins);
    ASSERT_NE(unpaid, nullptr);
    EXPECT_EQ(unpaid->TokenBalance, 1000);
    EXPECT_EQ(Build(BuildAnswer())->JackpotResponseModel, nullptr);

    // The coins in "cGs" are taken as the balance itself, not as an amount to subtract: the result
    // is 300, not 700.
    json charged = BuildAnswer();
    charged["cGs"] = json::array({goods_json::Coins(300)});
    const auto afterCharge = Build(charged);
    ASSERT_NE(afterCharge, nullptr);
    EXPECT_EQ(afterCharge->TokenBalanceAfterCharge, std::optional<int64_t>(300));

    // Leaving "cGs" out is fine, but once present it must contain coins. An empty list fails the
    // whole build, unlike the empty jackpot list above.
    json chargedWithoutCoins = BuildAnswer();
    chargedWithoutCoins["cGs"] = json::array();
    EXPECT_EQ(Build(chargedWithoutCoins), nullptr);
    json withoutStructure = BuildAnswer();
    withoutStructure.erase("oPs");
    EXPECT_EQ(Build(withoutStructure), nullptr);
    // One line for the charge without coins and one for the missing structure; the earlier builds
    // add none.
    EXPECT_EQ(LinesWith("Hit exception when parsing response for /buildCraftingObject").size(), 2u);
}

TEST_F(CraftingRestCommsSocialTest, TheAttackResultIsTheFirstLetterAndIsNeeded) {
    ExpectErrors({"Error sending request", "Hit exception"});
    std::shared_ptr<QuarloAttackModel> village = Village();
    ASSERT_NE(village, nullptr);
    struct Case {
        // A null here means that "aRt" is left out of the answer, not sent as null.
        json result;
        std::optional<AttackResult> read;
    };
    // Only the first letter counts, so "Sxyz" is a success. An empty string has no first letter
    // and fails just as a missing key does.
    const std::vector<Case> cases{
        {"Sxyz", AttackResult::Success}, {"F", AttackResult::Fail},
        {"P", AttackResult::Partial},    {"", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.dump());
        json answer = {{"rGs", {goods_json::Coins(300)}}, {"bAd", 100}};
        if (!c.result.is_null())
            answer["aRt"] = c.result;
        crafting.SetAnswer(Crafting::ATTACK, answer);
        const auto reply = Await(comms->AttackStructure(0, village, 1));
        if (!c.read) {
            // Both unreadable results, the empty and the absent one, also log an error line; those
            // are the two counted at the end.
            EXPECT_EQ(reply, nullptr);
            continue;
        }
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->Result(), *c.read);
        EXPECT_EQ(CoinsOf(reply->AttackRewards()), 300);
    }
    // Unlike the result, the rewards are optional: without "rGs" the reply is still valid and its
    // list is empty.
    crafting.SetAnswer(Crafting::ATTACK, {{"aRt", "S"}});
    const auto noRewards = Await(comms->AttackStructure(0, village, 1));
    ASSERT_NE(noRewards, nullptr);
    EXPECT_TRUE(noRewards->AttackRewards().Goods.empty());
    // Without an error handler the text is the default one.
    EXPECT_EQ(LinesWith("Error sending request /craftingAttack: Error sending request "
                        "/craftingAttack.")
                  .size(),
              2u);
}

TEST_F(CraftingRestCommsSocialTest, AVillageToAttackIsInProgressAtMultiplierOneWithItsOwner) {
    const std::shared_ptr<QuarloAttackModel> village = Village();
    ASSERT_NE(village, nullptr);
    ASSERT_NE(village->Tier, nullptr);
    EXPECT_EQ(village->Tier->Id, 7);
    EXPECT_EQ(village->Tier->State, CraftingTierState::InProgress) << "whatever the reply says";
    EXPECT_EQ(village->AttackMultipleRewards, 1);
    EXPECT_EQ(village->CurrentVillageBundlePath, "crafting/attack_village_1.tar.gz");
    EXPECT_FALSE(village->Tier->Name);
    ASSERT_NE(village->Tier->Structures(), nullptr);
    ASSERT_EQ(village->Tier->Structures()->size(), 3u);
    const CraftingStructureModel& first = village->Tier->Structures()->front();
    EXPECT_EQ(first.Level, 5);
    EXPECT_EQ(first.MaxReachedLevel, 5);
    EXPECT_EQ(first.Cost, 100);
    EXPECT_EQ(first.State, CraftingStructureState::Completed);
    const auto& owner = village->currentOpponentAttackModel;
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->UserId(), 5'000'000'001) << "read in full";
    EXPECT_EQ(owner->Name(), "Rival");
    EXPECT_EQ(owner->ImagePath(), "crafting/rival.png") << "\"iMe\" is empty";

    // A structure damaged by another player names them.
    json damaged = Crafting::DefaultVillageToAttack();
    // Only the structure at index 1 is changed, the same one that is read back below.
    damaged["tPs"][1]["oSe"] = "D";
    // Both image keys are filled with different names, which shows that "iMe" wins when it is not
    // empty.
    damaged["tPs"][1]["oIo"] = {{"uId", 42}, {"iMe", "a.png"}, {"ime", "b.png"}};
    // The same key is used at two levels. Removing the outer one takes away the village's owner,
    // while the one inside the structure still names the player who damaged it.
    damaged.erase("oIo");
    crafting.SetAnswer(Crafting::VILLAGE_TO_ATTACK, damaged);
    const std::shared_ptr<QuarloAttackModel> unowned = Village();
    ASSERT_NE(unowned, nullptr);
    EXPECT_EQ(unowned->currentOpponentAttackModel, nullptr);
    const CraftingStructureModel& hit = (*unowned->Tier->Structures())[1];
    // True only if both the "D" state and the nested opponent were read, since damage needs the
    // two together.
    EXPECT_TRUE(hit.IsStructureDamaged());
    EXPECT_EQ(hit.OpponentModel->ImagePath(), "a.png");

    // Attacking a village without an owner fails before anything is sent.
    const size_t before = crafting.Requests().size();
    // The call itself must not throw: the task carries the exception and releases it when awaited,
    // inside EXPECT_THROW.
    engine::Task<std::shared_ptr<CraftingAttackResponseModel>> attack =
        comms->AttackStructure(0, unowned, 1);
    EXPECT_THROW(Await(attack), std::invalid_argument);
    // An unchanged count proves that the missing owner is noticed before a request goes out.
    EXPECT_EQ(crafting.Requests().size(), before);
}

}  // namespace social_comms_test
