/*
 * Builds bonus claim answers and keeps a fake server's login in step with them. DailyBonus and
 * HourlyBonus make the bonus objects that a login holds under "bos"; AnswerTimedClaims finds them
 * there again, pays from them and moves them on. AnswerDynamicClaimsFrom pays from its own copy of
 * a document instead. Both change the login through EditLogin and shape a paid claim with Award.
 * Their handlers keep a reference to the server, which must therefore live as long as they can be
 * called.
 */
#include "support/fake_server/FakeBonusClaims.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"

namespace FakeBonusClaims {

namespace {

constexpr int32_t DAILY = 12;
constexpr int32_t HOURLY = 1;
constexpr int32_t DAYS = 7;
constexpr int32_t DAY_SECONDS = 24 * 3600;

engine::Json Coins(int64_t quantity) {
    return {{"gTe", "C"}, {"id", 0}, {"quy", quantity}};
}

}  // namespace

// The members of extra are written last, so one named "rGs" or "cBe" replaces the value built
// here. The balance is taken as given: the caller must already have added the coins among the
// goods.
engine::Json Award(std::vector<engine::Json> goods, int64_t coins, engine::Json extra) {
    engine::Json answer{{"rGs", engine::Json::array()}, {"cBe", coins}};
    for (auto& good : goods)
        answer["rGs"].push_back(std::move(good));
    for (auto& [key, value] : extra.items())
        answer[key] = value;
    return FakeGameServer::Success(std::move(answer));
}

void Drop(TestHttpPeer& peer, const std::string& command) {
    peer.On("POST", FakeGameServer::PathOf(command),
            [](const TestHttpPeer::Request&) { return TestHttpPeer::CloseWithoutAnswer(); });
}

engine::Json DailyBonus(int32_t nextStep, bool entitled, int32_t interval) {
    engine::Json payTable = engine::Json::array();
    // Day d sits at index d - 1, where AnswerTimedClaims looks it up: day 3 is entry 2 and pays
    // 300 coins.
    for (int32_t day = 1; day <= DAYS; ++day) {
        engine::Json goods = engine::Json::array({Coins(day * 100)});
        if (day == DAYS)
            goods.push_back({{"gTe", "G"}, {"id", 0}, {"quy", 5}});
        payTable.push_back(std::move(goods));
    }
    return {{"bTe", DAILY}, {"iEd", entitled ? 1 : 0}, {"nSIl", interval},
            {"nSs", DAYS},  {"nSp", nextStep},         {"fGLt", std::move(payTable)}};
}

engine::Json HourlyBonus(bool entitled, int32_t interval, int64_t coins) {
    return {{"bTe", HOURLY},
            {"iEd", entitled ? 1 : 0},
            {"nSIl", interval},
            {"gLt", engine::Json::array({Coins(coins)})}};
}

void AnswerTimedClaims(FakeGameServer& server, int32_t hourlyInterval) {
    server.SetBonusClaimAnswer(
        [&server, hourlyInterval](const engine::Json& body) -> std::optional<engine::Json> {
            // A body that is no object or has no "bTe" gives kind 0, which is neither bonus, so it
            // takes the nullopt path to the default answer.
            const int32_t kind = body.is_object() ? body.value("bTe", 0) : 0;
            if (kind != DAILY && kind != HOURLY)
                return std::nullopt;
            // Stays empty unless an entitled bonus is found, which is how a refusal is told from a
            // payment after the edit. Paying and clearing "iEd" happen in the same edit, so a
            // repeated claim finds the bonus no longer entitled.
            std::optional<engine::Json> answer;
            server.EditLogin([&](engine::Json& login) {
                engine::Json& bonuses = login["bos"];
                if (!bonuses.is_array())
                    return;
                for (engine::Json& bonus : bonuses) {
                    if (!bonus.is_object() || bonus.value("bTe", 0) != kind)
                        continue;
                    // The first bonus of the claimed kind decides: if it is not entitled the
                    // search stops and the claim is refused, even when another of that kind
                    // follows.
                    if (bonus.value("iEd", 0) != 1)
                        break;
                    engine::Json goods = engine::Json::array();
                    engine::Json extra = engine::Json::object();
                    if (kind == DAILY) {
                        const int32_t day = bonus.value("nSp", 1);
                        const engine::Json& payTable = bonus["fGLt"];
                        // A day outside the pay table awards no goods, yet the claim succeeds and
                        // the bonus moves on: with "nSp" 9 the list is empty and the next day is
                        // 1.
                        if (day >= 1 && static_cast<size_t>(day) <= payTable.size())
                            goods = payTable[day - 1];
                        // Day 3 is followed by 4, and day 7 starts the cycle again at 1.
                        const int32_t next = day >= DAYS ? 1 : day + 1;
                        bonus["nSp"] = next;
                        bonus["nSIl"] = DAY_SECONDS;
                        extra = {{"nSp", next}, {"nSIl", DAY_SECONDS}};
                    } else {
                        goods = bonus.value("gLt", engine::Json::array());
                        bonus["nSIl"] = hourlyInterval;
                        extra = {{"nSIl", hourlyInterval}};
                    }
                    bonus["iEd"] = 0;
                    engine::Json& coins = login["plr"]["cBe"];
                    int64_t balance = coins.is_number_integer() ? coins.get<int64_t>() : 0;
                    // Only coins change the balance; other goods are just listed in the answer.
                    // Day 7 on a balance of 1000 gives 1700, and its 5 gems appear in "rGs" alone.
                    for (const engine::Json& good : goods)
                        if (good.value("gTe", std::string()) == "C")
                            balance += good.value("quy", int64_t{0});
                    coins = balance;
                    std::vector<engine::Json> items(goods.begin(), goods.end());
                    answer = Award(std::move(items), balance, std::move(extra));
                    return;
                }
            });
            if (!answer)
                answer = FakeGameServer::Failure(2, "nothing to claim");
            return answer;
        });
}

namespace {

// The goods a zone's action awards: the spin's prize slice, else its goods.
std::optional<engine::Json> ActionGoods(const engine::Json& content) {
    if (content.contains("gSLt") && content.contains("eRIx")) {
        const std::string index = content["eRIx"].get<std::string>();
        const auto bar = index.find('|');
        const engine::Json& slices = content["gSLt"];
        try {
            // The slice is the number before the first "|", or the whole text if there is none:
            // "2|0" picks slices[2]. Text that does not start with a number makes stoul throw, and
            // this ends like a slice past the table, with no goods.
            const size_t slice = std::stoul(index.substr(0, bar));
            if (slices.is_array() && slice < slices.size())
                return slices[slice];
        } catch (const std::exception&) {
        }
        return std::nullopt;
    }
    if (content.contains("gLt"))
        return content["gLt"];
    return std::nullopt;
}

// Searches the zones whose "mDa" equals the claim's for the first action with a "dCt" and the
// claimed value. That action settles the result, even when ActionGoods finds nothing in it.
std::optional<engine::Json> DynamicClaimGoods(const engine::Json& document,
                                              const engine::Json& body) {
    if (!body.is_object() || !body.contains("mDa") || !body["mDa"].is_string())
        return std::nullopt;
    const std::string metadata = body["mDa"].get<std::string>();
    // A missing value becomes null here and for the actions below, so a claim without one matches
    // an action without one.
    const engine::Json value = body.contains("aVe") && body["aVe"].is_object()
                                   ? body["aVe"].value("vae", engine::Json())
                                   : engine::Json();
    if (!document.contains("iZMp"))
        return std::nullopt;
    for (const auto& [id, zone] : document["iZMp"].items()) {
        if (!zone.is_object() || zone.value("mDa", std::string()) != metadata)
            continue;
        for (const engine::Json& action : zone.value("acs", engine::Json::array())) {
            if (!action.is_object() || !action.contains("dCt"))
                continue;
            const engine::Json actionValue = action.contains("aVe") && action["aVe"].is_object()
                                                 ? action["aVe"].value("vae", engine::Json())
                                                 : engine::Json();
            if (actionValue == value)
                return ActionGoods(action["dCt"]);
        }
    }
    return std::nullopt;
}

}  // namespace

void AnswerDynamicClaimsFrom(FakeGameServer& server, engine::Json imsDocument) {
    server.Handle("claimDynamicBonus", [&server, document = std::move(imsDocument)](
                                           const TestHttpPeer::Request&, const engine::Json& body) {
        const std::optional<engine::Json> goods = DynamicClaimGoods(document, body);
        // Filled inside the edit even when nothing is awarded, because the answer has to report
        // the present balance. A stored balance that is no integer counts as 0 and is written back
        // as a number.
        int64_t balance = 0;
        server.EditLogin([&](engine::Json& login) {
            engine::Json& coins = login["plr"]["cBe"];
            balance = coins.is_number_integer() ? coins.get<int64_t>() : 0;
            if (goods)
                for (const engine::Json& good : *goods)
                    if (good.value("gTe", std::string()) == "C")
                        balance += good.value("quy", int64_t{0});
            coins = balance;
        });
        std::vector<engine::Json> awarded;
        if (goods)
            awarded.assign(goods->begin(), goods->end());
        return Award(std::move(awarded), balance);
    });
}

}  // namespace FakeBonusClaims
