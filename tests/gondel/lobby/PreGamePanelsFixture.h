#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/LobbyService.h"
#include "gondel/lobby/pregame/MomentumPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterView.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/pregame/PreGamePopupABCreator.h"
#include "gondel/lobby/pregame/PreGamePopupProgressBarView.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "gondel/lobby/root/GondelManager.h"
#include "lobby/model/LobbyModels.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/audio/HapticPresetKind.h"
#include "platform/config/QuarloConfig.h"
#include "platform/goods/QuarloGoodsController.h"
#include "support/FakeDevice.h"
#include "support/ImsFixtures.h"
#include "support/TestZones.h"

// The two panels of the shipped pre-game popup, as the tests reach them.
struct PanelsPopupView {
    // The enter button's keeping of the booster choice.
    void Play() {
        if (PreGameBoosterPanelView* panel = boosters.Get())
            panel->SaveSelectedBoosters();
    }

    engine::Ref<PreGamePopupView> popup;
    engine::Ref<MomentumPanelView> momentum;
    engine::Ref<PreGameBoosterPanelView> boosters;
};

// The panels as the running app feeds them, in the shipped pre-game popup:
// the game root's pre-game controller on the fake game server over loopback
// ("getPreGamePopupData"),
// a player at level 5 (user id 4242), the real popups manager, goods
// controller and in-app-message controller (the document of
// tests/fixtures/ims/pregame_boosters.json: offers at "RV10" to "RV12"),
// the lobby's asset service on the shipped card art, the fake device's
// haptics and the recording audio backend. Action 90 runs the goods
// controller's exchange, as the platform's handler will.
class PreGamePanelsFixture : public LobbyPlatformFixture {
protected:
    static constexpr int32_t TABLE = 57;

    // The pre-game controller's host.
    void ConfigureMore(QuarloConfig& config) override {
        config.envs.envsList[0].servers.push_back(ServerDetails("Game", peer.BaseUrl()));
    }

    void SetUp() override {
        LobbyPlatformFixture::SetUp();
        QO::C().IMS().AddActionHandler(
            PreGameBoosterView::DIRECT_EXCHANGE_ACTION_ID,
            [](const std::shared_ptr<IMSInteractionZone>& zone, int32_t index,
               std::optional<QuarloPopupAddMode>, QuarloIMSController::ActionCallback done) {
                engine::Forget(QO::C().Goods().ExchangeGoods(zone, index, 0, nullptr, done),
                               "test exchange");
            });
        FetchShared();

        // The lobby scene's asset service on the card art.
        AssetsService* assets = nullptr;
        engine::GameObject* services = CardArtServices("LobbyService", assets);
        ASSERT_NE(services, nullptr);
        services->AddComponent<LobbyService>().AssetsService = engine::Ref<AssetsService>(assets);
        services->SetActive(true);

        User().SetLevel(5, 0, 0, false);
        root = &engine::GameObject::Create("GondelManager")->AddComponent<GondelManager>();
        StepFrames(2);
    }

    // The offers' document.
    void UseOffers() { QO::C().IMS().UpdateModel(ImsFixture("pregame_boosters.json"), true); }
    // The default answer with its members changed by edit.
    static engine::Json Answer(const std::function<void(engine::Json&)>& edit) {
        engine::Json answer = FakeGameServer::DefaultPreGameData();
        edit(answer);
        return answer;
    }
    // A booster of the answer ("uPBr"), as the server writes it.
    static engine::Json Booster(int id, int64_t count, const char* symbol, const char* status = "A",
                                const char* availability = "R", int64_t seconds = 0) {
        return engine::Json{{"bId", id},          {"bLc", count},   {"bMLl", 1},
                            {"bSl", symbol},      {"eTg", seconds}, {"bSt", status},
                            {"bTp", availability}};
    }
    static engine::Json WithBoosters(std::vector<engine::Json> boosters) {
        return Answer([&](engine::Json& answer) {
            answer["pGBDa"]["uPBr"] = engine::Json(std::move(boosters));
        });
    }
    // The momentum part of the answer: state, streak, threshold, level.
    static engine::Json WithMomentum(const char* state, int streak, int threshold, int level = 3) {
        return Answer([&](engine::Json& answer) {
            answer["pmDa"] = {{"aMm", state},
                              {"iFt", false},
                              {"wGs", streak},
                              {"tGs", threshold},
                              {"mMl", level}};
        });
    }
    void AnswerData(engine::Json answer) {
        server.AnswerWith(PreGameController::GET_PREGAME_DATA, std::move(answer),
                          "game/pregamepopup");
    }

    // Makes the pre-game popup through the root's controller and waits for
    // its data; the popup's view.
    PanelsPopupView* Open() {
        PreGameController* preGame = root->PreGameController();
        EXPECT_NE(preGame, nullptr);
        if (preGame == nullptr)
            return nullptr;
        auto table = std::make_shared<LobbyTableModel>();
        table->TableId = TABLE;
        Await(preGame->CreatePreGamePopup(table, false, -1));
        StepFrames(2);
        for (engine::GameObject* popup : popups->Queue())
            if (auto* view = popup->GetComponent<PreGamePopupView>()) {
                opened = {view, view->_momentumPanelView, view->_preGameBoosterPanelView};
                return Prepared(&opened);
            }
        ADD_FAILURE() << "no pre-game popup";
        return nullptr;
    }
    PanelsPopupView* Prepared(PanelsPopupView* view) {
        const auto icons = PriceIcons();
        for (const auto& slot : view->boosters->boostersHolder)
            slot->_directExchangeGemsText->SetSpriteSet(icons);
        return view;
    }
    void CloseAll() {
        popups->RemoveAllPopups();
        StepFrames(2);
    }

    static PreGameBoosterView& Slot(PanelsPopupView* view, size_t index) {
        return *view->boosters->boostersHolder.at(index).Get();
    }
    static bool Shown(const engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    template <typename T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->GameObject().ActiveInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    static std::string CountText(const PreGameBoosterView& slot) {
        return slot.boosterCountText->GetText();
    }
    static bool Clickable(const PreGameBoosterView& slot) {
        return slot.boosterButton->Interactable();
    }
    RecordingHaptics& Haptics() { return device.Haptics(); }

    GondelManager* root = nullptr;
    // The popup Open found.
    PanelsPopupView opened;
    engine::TemplateRegistrationScope templates;
};
