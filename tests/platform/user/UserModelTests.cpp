/*
 * Builds user models directly from login JSON, without a controller or a peer, and checks how they
 * read the player block, keep balances within bounds and raise change events. Most tests start
 * from the fake server's default login or from LoginWith, which alters its player block. The base
 * model is tested first, then the platform model with its coin, gem and energy relays, session
 * marker and crafting link. That link is static and shared by all platform models, so it has to be
 * set before a model is built and is emptied after each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "engine/storage/Prefs.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloUserModel.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"
#include "support/fake_server/FakeGameServer.h"

namespace {

using json = engine::Json;
// The ceiling for a balance. The overflow row starts just below it, so that a small amount is
// enough to pass it.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Changes a copy of the default login's player block: a null value removes the key, any other
// value adds or replaces it. A test can thus ask for a missing member, but cannot place a JSON
// null in the block.
json LoginWith(const json& playerChanges) {
    json login = FakeGameServer::DefaultLogin();
    for (auto it = playerChanges.begin(); it != playerChanges.end(); ++it) {
        if (it.value().is_null())
            login["plr"].erase(it.key());
        else
            login["plr"][it.key()] = it.value();
    }
    return login;
}

// A good as the goods module hands one on.
struct TestGood {
    std::string code;
    int32_t ID = 0;
    int64_t Quantity = 0;
    // A view into code, valid for as long as the good itself.
    std::string_view TypeCode() const { return code; }
};

class UserModelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        device.Install();
    }
    void TearDown() override {
        // The link's lambdas capture locals of the test that set it. It is held by the class, so
        // it must be emptied before another test builds a model and calls into them.
        QuarloPlatformUserModel::SetCraftingBalanceLink({});
        EngineFixture::TearDown();
    }

    // Counts lines and not occurrences: a line that holds the text twice adds one.
    int LinesWithCount(const std::string& text) const {
        int n = 0;
        for (const auto& line : Logs().Lines())
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // Hides the base accessor, which cannot be called from a const method such as LinesWithCount.
    // The cast is valid because the fixture object itself is not const.
    LogRecorder& Logs() const { return const_cast<UserModelTest*>(this)->EngineFixture::Logs(); }

    FakeDevice device;
};

}  // namespace

TEST_F(UserModelTest, ReadsThePlayerBlockOfTheLoginAnswer) {
    // The id holds each of the ten digits once, which the check for ten different characters
    // further down needs.
    QuarloUserModel model(LoginWith({{"uId", 1234567890},
                                     {"nie", "Ada"},
                                     {"lel", 12},
                                     {"lCAd", 777},
                                     {"cBe", 5000},
                                     {"gBe", 40},
                                     {"eBe", 9},
                                     {"pGBe", 3}}));
    EXPECT_EQ(model.ID(), 1234567890);
    EXPECT_EQ(model.Nickname(), "Ada");
    EXPECT_EQ(model.Level(), 12);
    EXPECT_EQ(model.LifetimeCoinsAwarded(), 777);
    EXPECT_EQ(model.GetBalance("C"), 5000);
    EXPECT_EQ(model.GetBalance("G"), 40);
    EXPECT_EQ(model.GetBalance("EG"), 9);
    EXPECT_EQ(model.GetBalance("PG"), 3);
    // A login carries no statistics, so the pointer stays null until they are fetched or set.
    EXPECT_EQ(model.Stats(), nullptr);

    // The encrypted id replaces every digit, the same way for the same digit,
    // and different digits differently.
    EXPECT_EQ(model.EncryptedID().size(), 10u);
    EXPECT_EQ(model.EncryptedID(), QuarloUserModel::EncryptId(1234567890));
    const std::string all = QuarloUserModel::EncryptId(1234567890);
    EXPECT_EQ(std::set<char>(all.begin(), all.end()).size(), 10u);
    EXPECT_EQ(all.find_first_of("0123456789"), std::string::npos);
    EXPECT_EQ(QuarloUserModel::EncryptId(11)[0], QuarloUserModel::EncryptId(11)[1]);
}

TEST_F(UserModelTest, GoodsOfThePlayerBlockOverrideOrAddCurrencies) {
    // An item's currency key is its code, followed by the id unless that is 0: PG with 0 replaces
    // the 5 from pGBe by 11, PG with 2 becomes PG2 and CK with 1 becomes CK1. The last two items,
    // one with an unusable code and one without any, are skipped and do not stop the rest.
    QuarloUserModel model(LoginWith({{"cBe", nullptr},
                                     {"pGBe", 5},
                                     {"eUBs", json::array({
                                                  {{"gTe", "PG"}, {"id", 0}, {"quy", 11}},
                                                  {{"gTe", "PG"}, {"id", 2}, {"quy", 22}},
                                                  {{"gTe", "EG"}, {"id", 0}, {"quy", 33}},
                                                  {{"gTe", "CK"}, {"id", 1}, {"quy", 44}},
                                                  {{"gTe", "bad code"}, {"quy", 1}},
                                                  {{"id", 3}},
                                              })}}));
    EXPECT_EQ(model.GetBalance("C"), 0) << "a missing balance reads 0, not a missing currency";
    EXPECT_EQ(model.GetBalance("PG"), 11);
    EXPECT_EQ(model.GetBalance("PG2"), 22);
    EXPECT_EQ(model.GetBalance("EG"), 33);
    EXPECT_EQ(model.GetBalance("CK1"), 44);
    EXPECT_TRUE(Logs().Contains("Goods item skipped: key 'gTe' is missing"));
    EXPECT_FALSE(model.HasCurrencyType("bad code"));
    EXPECT_EQ(QuarloUserModel::CurrencyKeyOf("EG", 0), "EG");
    // The lookup uses the good's code and id, here PG2. Its own quantity of 0 plays no part in
    // reading a balance.
    EXPECT_EQ(model.GetBalance(TestGood{"PG", 2, 0}), 22);
}

// Each item is read by its kind's own rules, as every other goods list is.
TEST_F(UserModelTest, GoodsOfThePlayerBlockAreReadByTheirKinds) {
    struct Case {
        const char* what;
        json item;
        std::string currency;  // empty: no currency made
        int64_t balance;
    };
    // The first item has no quy, so its amounts are added: 100 + 50 = 150. The real number 7.0 is
    // accepted because it is whole. The last item lacks an id its kind requires, so its quantity
    // of 3 is not applied.
    const std::vector<Case> cases = {
        {"a kind without a quantity key sums its extra amounts",
         {{"gTe", "AC"}, {"id", 0}, {"eDa", {{"oc", 100}, {"ac", 50}}}},
         "AC",
         150},
        {"a whole real quantity", {{"gTe", "G"}, {"id", 0}, {"quy", 7.0}}, "G", 7},
        {"a code no kind has", {{"gTe", "ZZZ"}, {"id", 0}, {"quy", 3}}, "", 0},
        {"a kind whose required id is missing", {{"gTe", "EG"}, {"quy", 3}}, "EG", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // eBe is set to 0 so that EG has a known start. The last case then reads 0 if the item was
        // dropped and 3 if it was wrongly applied.
        QuarloUserModel model(LoginWith({{"eBe", 0}, {"eUBs", json::array({c.item})}}));
        // Without an expected currency the item's raw code is looked up, to show that no entry was
        // made under it.
        if (c.currency.empty())
            EXPECT_FALSE(model.HasCurrencyType(c.item["gTe"].get<std::string>()));
        else
            EXPECT_EQ(model.GetBalance(c.currency), c.balance);
    }
}

TEST_F(UserModelTest, AMissingPlayerBlockGivesAnEmptyUserWithAWarning) {
    json login = FakeGameServer::DefaultLogin();
    login.erase("plr");
    QuarloPlatformUserModel model(login);
    EXPECT_TRUE(Logs().Contains("Login answer has no player block"));
    EXPECT_EQ(model.ID(), 0);
    EXPECT_FALSE(model.Nickname().has_value());
    // The four basic currencies exist even without a player block, so they read 0 and not the -1
    // of an unknown code.
    for (const char* code : {"C", "G", "EG", "PG"})
        EXPECT_EQ(model.GetBalance(code), 0) << code;

    // A player block of the wrong JSON type is treated like a missing one.
    QuarloUserModel notAnObject(json{{"plr", "text"}});
    EXPECT_EQ(notAnObject.GetBalance("C"), 0);
}

TEST_F(UserModelTest, AnUnknownCurrencyReadsMinusOneAndIsNotCreated) {
    ExpectErrors({"does not contain a currency of type 'X'"});
    QuarloUserModel model(FakeGameServer::DefaultLogin());
    EXPECT_EQ(model.GetBalance("X"), -1);
    EXPECT_FALSE(model.HasCurrencyType("X"));
    // Adding does not create a currency; only SetBalance does that.
    model.AddBalance("X", 5);
    EXPECT_FALSE(model.HasCurrencyType("X"));
    // One line from GetBalance and one from AddBalance. HasCurrencyType asks without logging.
    EXPECT_EQ(LinesWithCount("Quarlo user does not contain a currency of type 'X'."), 2);
}

TEST_F(UserModelTest, BoundedAdds) {
    struct Case {
        const char* name;
        const char* code;
        int64_t start;
        int64_t amount;
        int64_t balance;
        int events;
        int64_t lifetimeAdded;
        const char* warning;
    };
    // Reducing 200 by 500 would give -300 and stops at 0. kMax - 7 plus 10 would pass the maximum
    // by 3 and stops at kMax, yet the lifetime coins rise by the full 10. Only positive amounts of
    // coins count towards the lifetime total.
    const Case cases[] = {
        {"zero is skipped", "C", 200, 0, 200, 0, 0,
         "Trying to add 0 balance to currency type 'C'. Skipping."},
        {"plain add of coins", "C", 200, 50, 250, 1, 50, nullptr},
        {"reduce below zero", "C", 200, -500, 0, 1, 0,
         "Trying to reduce balance of type ' C' that is larger than the current balance."},
        {"reduce to exactly zero", "C", 200, -200, 0, 1, 0, nullptr},
        {"past the maximum", "C", kMax - 7, 10, kMax, 1, 10,
         "Trying to add balance of type 'C' that is larger than the maximum allowed."},
        {"gems add no lifetime coins", "G", 10, 10, 20, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows without a warning expect none at all, so lines from the row before must be gone.
        Logs().Clear();
        QuarloUserModel model(FakeGameServer::DefaultLogin());
        // The start value is set before the lifetime coins are read and the listener is added, so
        // this change appears in neither result.
        model.SetBalance(c.code, c.start);
        const int64_t lifetime = model.LifetimeCoinsAwarded();
        int events = 0;
        model.AddCurrencyChangeListener(c.code, [&] { ++events; });
        model.AddBalance(c.code, c.amount);
        EXPECT_EQ(model.GetBalance(c.code), c.balance);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(model.LifetimeCoinsAwarded(), lifetime + c.lifetimeAdded);
        if (c.warning != nullptr)
            EXPECT_TRUE(Logs().Contains(c.warning));
        else
            EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    }
}

TEST_F(UserModelTest, AnUnderflowingAddStopsAtTheSmallestValue) {
    QuarloUserModel model(FakeGameServer::DefaultLogin());
    // A code new to the model takes a negative start as it is, which brings the balance to within
    // 5 of the smallest value. Adding -10 would then pass it by 5 and wrap around without the
    // bound.
    model.SetBalance("NEG", std::numeric_limits<int64_t>::min() + 5);
    model.AddBalance("NEG", -10);
    EXPECT_EQ(model.GetBalance("NEG"), std::numeric_limits<int64_t>::min());
}

TEST_F(UserModelTest, SetBalanceClampsKnownCodesAndCreatesNewOnes) {
    QuarloUserModel model(FakeGameServer::DefaultLogin());
    model.SetBalance("C", 5);
    int events = 0;
    model.AddCurrencyChangeListener("C", [&] { ++events; });
    model.SetBalance("C", 5);
    EXPECT_EQ(events, 0) << "an unchanged value raises nothing";
    model.SetBalance("C", 6);
    model.AddBalance("C", 0);
    // The one event belongs to the change from 5 to 6; adding 0 was skipped before it could raise
    // another.
    EXPECT_EQ(events, 1);

    // C exists already, so a negative value is raised to 0 with a warning. The new code below is
    // created with -1 as given and without a warning.
    model.SetBalance("C", -1);
    EXPECT_EQ(model.GetBalance("C"), 0);
    EXPECT_TRUE(Logs().Contains(
        "Trying to set a negative balance for currency type 'C'. Setting to 0 instead."));

    Logs().Clear();
    model.SetBalance("NEW", -1);
    EXPECT_EQ(model.GetBalance("NEW"), -1);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);

    // With id 0 the good's key is the plain code NEW, so this changes the entry just made.
    model.SetBalance(TestGood{"NEW", 0, 3});
    EXPECT_EQ(model.GetBalance("NEW"), 3);
}

TEST_F(UserModelTest, CurrencyListenersAreGuardedAndRemovable) {
    QuarloUserModel model(FakeGameServer::DefaultLogin());
    int later = 0;
    // A refused listener gives an id that tests false, so a caller can tell it from a real
    // registration.
    EXPECT_FALSE(model.AddCurrencyChangeListener("C", nullptr));
    EXPECT_TRUE(Logs().Contains("Trying to add a null listener. Skipping."));
    model.RemoveCurrencyChangeListener("C", {});
    EXPECT_TRUE(Logs().Contains("Trying to remove a null listener. Skipping."));
    EXPECT_FALSE(model.AddCurrencyChangeListener("X", [] {})) << "a code the user lacks";

    ExpectErrors({"Exception when invoking Action"});
    // Added before the counting listener, so that it fails first and the next one has to run after
    // the exception.
    model.AddCurrencyChangeListener("C", [] { throw std::runtime_error("view broke"); });
    const auto id = model.AddCurrencyChangeListener("C", [&] { ++later; });
    model.AddBalance("C", 1);
    EXPECT_EQ(later, 1) << "a failing listener does not stop the next";
    EXPECT_EQ(model.GetBalance("C"), 10001);

    // Removal goes by the id from registration. The throwing listener stays in place and logs
    // again at the add below, while later no longer changes.
    model.RemoveCurrencyChangeListener("C", id);
    model.AddBalance("C", 1);
    EXPECT_EQ(later, 1);
}

TEST_F(UserModelTest, NicknameRaisesOnEveryAssignment) {
    QuarloUserModel model(FakeGameServer::DefaultLogin());
    int changes = 0;
    model.OnNicknameChanged.Add([&] { ++changes; });
    model.SetNickname("Player");
    model.SetNickname("Other");
    // Two assignments raise two events. Unlike a balance, the nickname is not compared with its
    // old value first.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(model.Nickname(), "Other");
}

TEST_F(UserModelTest, GamesStatsBeforeTheStatisticsExistStartFromZeros) {
    QuarloUserModel model(FakeGameServer::DefaultLogin());
    // With no statistics yet, a zeroed set is made and the two counts are written into it. The
    // members not given, such as the win streak, read 0 until a fetch fills them.
    model.SetGamesStats(12, 5);
    ASSERT_NE(model.Stats(), nullptr);
    EXPECT_EQ(model.Stats()->TotalGamesPlayed, 12);
    EXPECT_EQ(model.Stats()->TotalGamesWon, 5);
    EXPECT_EQ(model.Stats()->CurrentWinStreak, 0);
    EXPECT_TRUE(Logs().Contains("Games stats set before the player statistics were fetched"));
}

// --- platform model -------------------------------------------------------------

TEST_F(UserModelTest, FirstSessionIsMarkedOncePerUserOnThisDevice) {
    auto& store = engine::Prefs::Store();
    // A lel of 1 and an xp of 0 are what a player looks like who has not played yet.
    const json fresh = LoginWith({{"uId", 42}, {"lel", 1}, {"xp", 0}});
    QuarloPlatformUserModel first(fresh);
    EXPECT_TRUE(first.FirstSession());
    // The fallback of 1 differs from the stored 0, so the check cannot pass on a missing entry.
    EXPECT_EQ(store.GetInt("42_FirstSession", 1), 0);
    // The same login data gives false this time, because building the first model already wrote
    // the marker for user 42.
    QuarloPlatformUserModel again(fresh);
    EXPECT_FALSE(again.FirstSession());

    QuarloPlatformUserModel played(LoginWith({{"uId", 43}, {"lel", 1}, {"xp", 10}}));
    EXPECT_FALSE(played.FirstSession());
    // A player with progress is turned down before the marker is touched, so no entry is written
    // for 43.
    EXPECT_FALSE(store.HasKey("43_FirstSession"));

    QuarloPlatformUserModel otherUser(LoginWith({{"uId", 44}, {"lel", 1}, {"xp", 0}}));
    EXPECT_TRUE(otherUser.FirstSession()) << "the marker is per user id";
}

TEST_F(UserModelTest, ReadsThePlatformMembers) {
    QuarloPlatformUserModel model(
        LoginWith({{"coy", "AT"}, {"xp", 5}, {"xTd", 80}, {"rDs", 30}, {"aSs", 2}, {"uTe", 2}}));
    EXPECT_EQ(model.Country(), "AT");
    EXPECT_EQ(model.GetXPInLevel(), 5);
    EXPECT_EQ(model.GetLevelTotalXP(), 80);
    EXPECT_EQ(model.DaysSinceRegistration(), 30);
    EXPECT_EQ(model.AccountStatus(), AccountStatus::BanFromPurchase);
    EXPECT_EQ(model.UserType(), UserType::Paying);
    EXPECT_FALSE(model.NeverPlayed());

    // The null removes uTe from the block, and a missing type becomes Unknown, not an arbitrary
    // kind of user.
    QuarloPlatformUserModel noType(LoginWith({{"uTe", nullptr}}));
    EXPECT_EQ(noType.UserType(), UserType::Unknown);
}

TEST_F(UserModelTest, CoinsSetterKeepsTheLifetimeCoins) {
    struct Case {
        const char* name;
        int64_t start;
        int64_t coins;
        int64_t lifetimeAdded;
    };
    // Setting coins from 200 to 500 counts 300 as earned, so 1000 lifetime coins become 1300. A
    // start of 0 adds nothing, however large the new balance, and a fall does not lower the
    // lifetime total.
    const Case cases[] = {
        {"a rise from a positive balance", 200, 500, 300},
        {"a rise from zero", 0, 500, 0},
        {"a fall", 200, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start balance comes from the login data and the listeners are added afterwards, so
        // the single coin event is that of SetCoins.
        QuarloPlatformUserModel model(LoginWith({{"cBe", c.start}, {"lCAd", 1000}}));
        int coinsEvents = 0, lifetimeEvents = 0;
        model.OnBalanceChange.Add([&] { ++coinsEvents; });
        model.OnTotalCoinsEarnedBalanceChange.Add([&] { ++lifetimeEvents; });
        model.SetCoins(c.coins);
        EXPECT_EQ(model.GetCoins(), c.coins);
        EXPECT_EQ(model.LifetimeCoinsAwarded(), 1000 + c.lifetimeAdded);
        EXPECT_EQ(coinsEvents, 1);
        EXPECT_EQ(lifetimeEvents, c.lifetimeAdded != 0 ? 1 : 0);
    }
}

TEST_F(UserModelTest, RelaysAndLifetimeEvents) {
    QuarloPlatformUserModel model(FakeGameServer::DefaultLogin());
    int coins = 0, gems = 0, energy = 0, lifetime = 0;
    model.OnBalanceChange.Add([&] { ++coins; });
    model.OnGemsBalanceChanged.Add([&] { ++gems; });
    model.OnEnergyBalanceChanged.Add([&] { ++energy; });
    model.OnTotalCoinsEarnedBalanceChange.Add([&] { ++lifetime; });

    // One add of coins raises both the balance event and the lifetime event, since the lifetime
    // total grows by the same 50.
    model.AddBalance("C", 50);
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(lifetime, 1);
    model.SetGems(7);
    model.AddEnergy(3);
    EXPECT_EQ(gems, 1);
    EXPECT_EQ(energy, 1);
    EXPECT_EQ(model.GemsBalance(), 7);
    // The default login gives 20 energy, and the add brings it to 23.
    EXPECT_EQ(model.EnergyBalance(), 23);

    // Remembered so that the check below can tell a new device call from those made earlier.
    const size_t calls = device.Calls().size();
    model.SetLifetimeCoinsAwarded(model.LifetimeCoinsAwarded());
    EXPECT_EQ(lifetime, 1) << "an unchanged value raises nothing";
    ASSERT_GT(device.Calls().size(), calls);
    // The metadata is written even though the value did not change. The 50 is the lifetime total,
    // not the coin balance.
    EXPECT_EQ(device.Calls().back(), "System.SetCrashMetadata(balance,50)");

    model.SetLevel(3, 200, 20, true);
    EXPECT_TRUE(device.Called("System.SetCrashMetadata(level,3)"));
}

TEST_F(UserModelTest, TheCraftingTokenBalanceFollowsItsCurrency) {
    std::vector<int64_t> amounts;
    // The first function names the currency to follow and the second receives its amount. Both
    // must be in place before the model is built, because the constructor already reports the 9
    // from the login.
    QuarloPlatformUserModel::SetCraftingBalanceLink(
        {[] { return std::string("CK"); }, [&](int64_t amount) { amounts.push_back(amount); }});
    QuarloPlatformUserModel model(
        LoginWith({{"eUBs", json::array({{{"gTe", "CK"}, {"id", 0}, {"quy", 9}}})}}));
    EXPECT_EQ(amounts, std::vector<int64_t>{9}) << "already while the model is built";
    model.AddBalance("CK", 1);
    model.SetBalance("G", 3);
    // CK going from 9 to 10 is passed on, while the change of gems in between does not reach the
    // link.
    EXPECT_EQ(amounts, (std::vector<int64_t>{9, 10}));
}

// The crafting model echoes a change of its currency back into the user model
// (as the start-up wires it): one set is still one change for its listeners.
TEST_F(UserModelTest, ACraftingCurrencySetRaisesOneChange) {
    // Stays null while the model is being constructed. The link can be called during that time,
    // when there is no finished object to echo into.
    QuarloPlatformUserModel* user = nullptr;
    int64_t crafting = 0;
    int synced = 0;
    QuarloPlatformUserModel::SetCraftingBalanceLink({[] { return std::string("C"); },
                                                     [&](int64_t amount) {
                                                         // Counted before the comparison, so that even a call
                                                         // that changes nothing would show up in the count.
                                                         ++synced;
                                                         if (amount == crafting)
                                                             return;
                                                         // Stored before the call back into the user model.
                                                         // If that call led here again, the amounts would be
                                                         // equal and the exchange would end instead of going
                                                         // round.
                                                         crafting = amount;
                                                         if (user != nullptr)
                                                             user->SetBalance("C", amount);
                                                     }});
    QuarloPlatformUserModel model(FakeGameServer::DefaultLogin());
    user = &model;
    int coinEvents = 0;
    int relayed = 0;
    model.AddCurrencyChangeListener("C", [&] { ++coinEvents; });
    // The subscription ends with this object, so relayed is no longer written once the test is
    // left.
    engine::ScopedSubscription relay = model.OnBalanceChange.AddScoped([&] { ++relayed; });
    // Drops calls made while the model was built, leaving just those caused by SetCoins.
    synced = 0;

    // The new amount reaches the link, which stores it and sets C to the same value. That set
    // finds nothing changed and raises nothing, so each listener hears of one change.
    model.SetCoins(model.GetCoins() + 250);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(synced, 1) << "the echo is not synced back";
    EXPECT_EQ(crafting, model.GetCoins());
    model.SetCoins(model.GetCoins());
    EXPECT_EQ(coinEvents, 1);
}

TEST_F(UserModelTest, AnEmptyPlatformUserHasNoCoins) {
    ExpectErrors({"does not contain a currency of type 'C'"});
    QuarloPlatformUserModel model;
    // A default-built model has no currencies at all, hence -1 and an error. A model built from a
    // login without a player block has them and reads 0.
    EXPECT_EQ(model.GetCoins(), -1);
    // The id is 0 here and is encrypted like any other, so the text is not left empty.
    EXPECT_EQ(model.EncryptedID(), QuarloUserModel::EncryptId(0));
    EXPECT_EQ(model.GetLevel(), 0);
}
