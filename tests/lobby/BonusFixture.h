/*
 * Points a client at a local peer and turns what a bonus claim does into lists that a test can
 * compare. SetUp stores the environments and then creates the user controller; LogInWith shapes
 * the login answer before it signs in, and Bonuses counts what the model reached through QO holds
 * afterwards. The two recorders stand in for the platform's receivers and for the lobby host, and
 * write calls down as short texts or counts in the order they arrive.
 */
#pragma once

// The bonus controller's tests: the fake game server as the "User" and
// "Bonuses" hosts of the environment "Prod" (and "QA" under "/qa"), a signed-in
// user controller, and recorders for what a claim hands to the platform.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "lobby/model/IQuarloBonusHost.h"
#include "lobby/model/QuarloBonusController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/ImsGameAdapterStub.h"
#include "support/TestZones.h"
#include "support/fake_server/FakeServerFixture.h"

using json = engine::Json;
using Types = QuarloBonus::BonusTypes;

// Kind 1, entitled and without goods. The interval is in seconds, so Hourly(60) falls due a minute
// after it is parsed.
inline json Hourly(int interval) {
    return {{"bTe", 1}, {"iEd", 1}, {"nSIl", interval}};
}

// Records what a claim hands to the platform's goods and in-app messaging.
class ClaimRecorder : public IGoodsGameAdapter, public ImsGameAdapterStub {
public:
    void PopulateGoods(const QuarloGoodsList&, engine::Transform*, GoodsPopulated,
                       std::optional<std::string>) override {}
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform*, std::function<void()>,
                        bool) override {
        // Keeps the number of goods, not the goods: a claim of two adds 2, and a claim of none
        // still adds a 0. The callback is not called, so nothing that hangs on it runs in these
        // tests.
        claimed.push_back(goods.Goods.size());
    }
    std::optional<int32_t> GetGoodTextSpriteIndex(const std::string&) override {
        return std::nullopt;
    }
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone>, int32_t, int32_t,
                       GoodsClaimAttempt) override {}
    void TriggerIMSEvent(const std::string& eventID, bool deleteAfterTriggering) override {
        // The flag becomes part of the text, so "x" with the flag set reads "x deleted" and one
        // comparison covers both arguments.
        events.push_back(eventID + (deleteAfterTriggering ? " deleted" : ""));
    }
    void AddIMSEvent(const engine::Json& imsJsonObject) override {
        stored.push_back(imsJsonObject.dump());
    }

    std::vector<size_t> claimed;
    std::vector<std::string> events;
    std::vector<std::string> stored;
};

class BonusControllerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        QuarloConfig config;
        ServerEnvironment prod(
            "Prod",
            {ServerDetails("User", peer.BaseUrl()), ServerDetails("Bonuses", peer.BaseUrl())},
            false, true, "cloud-prod");
        ServerEnvironment qa("QA", {ServerDetails("Bonuses", peer.BaseUrl() + "/qa")}, true, false,
                             "cloud-qa");
        // Comes before the list assignment below, which copies both environments; defaults applied
        // later would not reach the stored copies.
        prod.socketServer.ApplyTuningDefaults(prod.name);
        qa.socketServer.ApplyTuningDefaults(qa.name);
        config.envs.envsList = {prod, qa};
        QuarloConfigManager::Store(config);
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    // With nullopt the "bos" key is removed altogether, which is not the same as sending null or
    // an empty array. A failed ASSERT_TRUE leaves this helper but not the calling test, which runs
    // on with nobody signed in.
    void LogInWith(std::optional<json> bos) {
        server.EditLogin([&](json& login) {
            if (bos)
                login["bos"] = *bos;
            else
                login.erase("bos");
        });
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }
    // A list that was never set counts as 0, just like an empty one. A test that must tell the two
    // apart has to ask the model itself.
    size_t Bonuses() {
        return QO::M().Bonus()->Bonuses().value_or(QuarloBonusModel::BonusList{}).size();
    }

    // Borrowed from the reference that Initialize returns, so it is not deleted here. Null until
    // SetUp has run.
    QuarloPlatformUserController* users = nullptr;
};

// Records what a claim asks of the rooms above the controller, in order.
class RecordingHost : public IQuarloBonusHost {
public:
    void ShowLoading(float delaySeconds) override {
        // Whole milliseconds keep float formatting out of the text: a delay of 0.5 gives "show
        // 500".
        calls.push_back("show " + std::to_string(static_cast<int>(delaySeconds * 1000)));
    }
    void HideLoading() override { calls.push_back("hide"); }
    void ShowClaimError(bool isNetworkError) override {
        calls.push_back(std::string("claim error") + (isNetworkError ? " network" : ""));
    }
    void ShowError(bool isNetworkError, const std::string& message) override {
        calls.push_back("error " + message + (isNetworkError ? " network" : ""));
    }
    engine::Task<engine::GameObject*> CreatePopup(const std::string& popupName,
                                                  QuarloPopupAddMode addMode,
                                                  bool darken) override {
        calls.push_back("popup " + popupName + " " + std::to_string(static_cast<int>(addMode)) +
                        (darken ? " dark" : ""));
        co_return nullptr;
    }
    void SendAnalyticsEvent(const std::string& name, std::vector<std::string> channels,
                            std::map<std::string, std::string> parameters) override {
        std::string text = name;
        for (const auto& channel : channels)
            text += " " + channel;
        // A std::map is walked in key order, so b=2 and a=1 read " a=1 b=2" however the caller
        // filled it.
        for (const auto& [key, value] : parameters)
            text += " " + key + "=" + value;
        calls.push_back("analytics " + text);
    }

    std::vector<std::string> calls;
};
