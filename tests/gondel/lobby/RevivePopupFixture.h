#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ReviveScreenFixture.h"
#include "cardgame/messages/MatchMessageFixture.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TableFixture.h"
#include "cardgame/steps/GameStep.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/flow/revive/ReviveDecision.h"
#include "gondel/flow/revive/ReviveFlowView.h"
#include "gondel/flow/revive/ReviveType.h"
#include "gondel/rules/match/GondelSocketCommunicationService.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/platform/RegisterMessagingTypes.h"
#include "platform/analytics/QuarloPellixAdManager.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/PauseTimerAnswer.h"
#include "support/TableSocketLink.h"
#include "ui/QuarloPopupsManager.h"

// What the revive popup called back, as "Revive/RV" entries.
inline std::string Choice(ReviveDecision decision, ReviveType type) {
    const std::string d = decision == ReviveDecision::Revive ? "Revive" : "LoseGame";
    switch (type) {
        case ReviveType::RV:
            return d + "/RV";
        case ReviveType::GEMS_OR_COINS:
            return d + "/GEMS_OR_COINS";
        case ReviveType::LOSE_GAME:
            return d + "/LOSE_GAME";
    }
    return d + "/?";
}

// A lost match's revive offer on the table of the lobby platform
// (ReviveScreenFixture: the real popups manager, the signed-in player 4242,
// the real in-app-message controller on the fake game server): the Gondel
// table socket service on the loopback peer, which answers "GD" and "GE"
// and sends what the test writes, an ad manager over the fake device's
// rewarded video, a parent step (a plain GameStep) and the match record
// whose revive model the test sets (no earlier attempt, 10 gems). The popup opens from its shipped
// template through the popups manager and calls back into `choices`.
class RevivePopupFixture : public MatchMessages<ReviveScreenFixture> {
protected:
    // Energy is text sprite 3; goods lists are the shipped "GoodsListView".
    void ConfigureMore(QuarloConfig& config) override {
        ReviveScreenFixture::ConfigureMore(config);
        auto& sprites = config.game._goodCodeToTextSpriteIndex;
        sprites.keyData.push_back("EG");
        sprites.valueData.push_back(3);
        sprites.Rebuild();
        config.game.keyedAssets.goodsListView = "GoodsListView";
    }
    void SetUp() override {
        MatchMessages<ReviveScreenFixture>::SetUp();
        if (HasFatalFailure())
            return;
        RegisterMessagingTypes(engine::Types::Global());
        ASSERT_TRUE(QO::C().HoldAds(std::make_shared<QuarloPellixAdManager>()));
        QO::C().Bonus().SetGameAdapters(&Adapter(), &Adapter());
        connector.reset();
        AnswerPauseTimer(socketPeer);
        sockettest::UseSettings(sockettest::QuietLoopbackSettings(socketPeer.Port()));
        ServiceProvider& table = CreateTableServices("Table");
        socket = &table.GameObject().AddComponent<GondelSocketCommunicationService>();
        table.SocketCommunicationService = engine::Ref<SocketCommunicationService>(socket);
        socket->Register();
        ASSERT_TRUE(table_socket::ConnectToPeer(*socket, socketPeer, [this](const auto& done) {
            return PumpUntil(done, std::chrono::seconds(10));
        }));
        parent = &engine::GameObject::Create("Round")->AddComponent<GameStep>();
        match = Match(StartRecord(3), Offer(3, {Good("G", 10)}));
        match->ReviveModel()->ReviveUserAttempts = 0;
    }
    void TearDown() override {
        QO::C().Bonus().SetGameAdapters(nullptr, nullptr);
        QuarloSocketSettings::Current = nullptr;
        MatchMessages<ReviveScreenFixture>::TearDown();
    }

    // Opens the popup of key through the popups manager and starts its flow.
    ReviveFlowView* Open(const std::string& key = "RevivePopup") {
        engine::Task<engine::GameObject*> made = popups->CreatePopup(
            key, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true, true, false, false, true);
        EXPECT_TRUE(PumpUntil([&] { return made.Completed(); }, std::chrono::seconds(5)));
        engine::GameObject* object = made.Completed() ? made.Result() : nullptr;
        EXPECT_NE(object, nullptr) << key;
        ReviveFlowView* view = object != nullptr ? object->GetComponent<ReviveFlowView>() : nullptr;
        if (view == nullptr)
            return nullptr;
        view->InitReviveFlow(parent, match.get(), [this](ReviveDecision d, ReviveType t) {
            choices.push_back(Choice(d, t));
        });
        StepFrames(3);
        return view;
    }
    // The popup's object by path, null when missing.
    static engine::GameObject* Part(ReviveFlowView& view, const std::string& path) {
        engine::Transform* found = view.GameObject().Transform().FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    static bool Shown(ReviveFlowView& view, const std::string& path) {
        engine::GameObject* part = Part(view, path);
        return part != nullptr && part->ActiveInHierarchy();
    }
    static std::string TextOf(ReviveFlowView& view, const std::string& path) {
        engine::GameObject* part = Part(view, path);
        engine::Text* text = part != nullptr ? part->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Clicks the button at path as a player would (nothing when it is not
    // interactable).
    void Press(ReviveFlowView& view, const std::string& path) {
        engine::GameObject* part = Part(view, path);
        auto* button = part != nullptr ? part->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        if (button->IsInteractable())
            button->OnClick().Invoke();
        StepFrames(2);
    }
    bool Interactable(ReviveFlowView& view, const std::string& path) {
        engine::GameObject* part = Part(view, path);
        auto* button = part != nullptr ? part->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
    }
    // Steps until the popups manager shows no popup.
    bool Closes() {
        return PumpUntil([&] { return popups->ShownPopups() == 0; }, std::chrono::seconds(5));
    }
    // A zone at the popup's video location, as the in-app-message document
    // gives it.
    void VideoZone(const std::string& location = "RV9") {
        engine::Json document = {
            {"iZMp",
             {{"9901",
               {{"tId", "RV"},
                {"mTe", "B"},
                {"lon", location},
                {"orr", 0},
                {"mDa", "revive-rv"},
                {"acs", engine::Json::array({{{"aId", 63},
                                              {"aVe", {{"vae", "revive_rv"}}},
                                              {"dCt", {{"gLt", engine::Json::array()}}}}})}}}}}};
        QO::C().IMS().UpdateModel(document, true);
    }
    // Waits until the peer got count frames of code.
    bool PeerGot(const std::string& code, std::size_t count) {
        return PumpUntil([&] { return socketPeer.Received(code).size() >= count; },
                         std::chrono::seconds(5));
    }

    GondelSocketCommunicationService* socket = nullptr;
    GameStep* parent = nullptr;
    std::unique_ptr<GameDataProvider> match;
    std::vector<std::string> choices;
};
