#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GondelCardFixture.h"
#include "RecordingVideoButton.h"
#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/services/TaskService.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "goods/QuarloGoodKinds.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/RecordingPopupAdapter.h"
#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"
#include "ui/GoodsPanelGroupView.h"
#include "ui/RegisterUiBaseTypes.h"

// Stands for the trail's handler and progression view, which the screen
// reaches only through its hooks.
class TrailStub : public engine::Component {};

// The end-game screen from its shipped template "GondelEndGameScreen" on the
// Default canvas of the card table (with a task service and a mock
// configuration added), as the end-game step instantiates it, with:
//   - a recording video button and two trail stubs put into its fields;
//   - the view's hooks set to recording functions (credits, trail answer,
//     trail steps);
//   - the fake game server on loopback as the user, game and bug-report host,
//     and the user signed in by LogIn (tables 7 from level 1, 8 from level 3);
//   - a recording popup host, and the goods views on the shipped content.
class EndGameScreenFixture : public GondelCardFixture {
protected:
    static constexpr const char* kSigningKey = "test-signing-key";

    struct Credit {
        std::string goods;
        bool updateModel = false;
    };

    void SetUp() override {
        GondelCardFixture::SetUp();
        // The app registers the goods and UI widgets the screen's panels use.
        RegisterWidgetTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterUiBaseTypes(engine::Types::Global());
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        ASSERT_NE(peer.Listen(), 0);
        server.SetSigningKey(kSigningKey);
        QuarloRestClient::SetDp(std::string_view(kSigningKey));
        QuarloConfig config;
        ServerEnvironment prod(
            "Prod", {ServerDetails("User", peer.BaseUrl()), ServerDetails("Game", peer.BaseUrl())},
            false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        // The match's task registry and offline settings on the table's
        // services.
        ServiceProvider& provider = *ServiceProvider::Instance();
        tasks = &provider.GameObject().AddComponent<TaskService>();
        tasks->Register();
        provider.TaskService = engine::Ref<TaskService>(tasks);
        provider.MockConfiguration = std::make_shared<MockConfiguration>();
        mock = provider.MockConfiguration.get();
        QuarloGoodsViewManager::Initialize(nullptr, &containers);
        IPopupGameAdapter::SetHost(&popups);
        QuarloBugReportController::Instance().SetReportHost(peer.BaseUrl());
        engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        GondelEndGameView::AccumulateAwardedGoods = [this](const QuarloGoodsList* goods,
                                                           bool updateModel) {
            credits.push_back({goods != nullptr ? Codes(*goods) : "null", updateModel});
        };
        GondelEndGameView::ShouldShowAntTrail = [this](engine::Component&) { return trailShown; };
        GondelEndGameView::AddStepAdditive = [this](engine::Component&, int32_t steps) {
            trailSteps.push_back(steps);
            return engine::CompletedTask();
        };
    }

    void TearDown() override {
        GondelEndGameView::AccumulateAwardedGoods = nullptr;
        GondelEndGameView::ShouldShowAntTrail = nullptr;
        GondelEndGameView::AddStepAdditive = nullptr;
        IPopupGameAdapter::SetHost(nullptr);
        QuarloBugReportController::Instance().SetReportHost(std::nullopt);
        QuarloRestClient::SetLoginToken(std::nullopt);
        QuarloRestClient::SetDp(std::string_view());
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        GondelCardFixture::TearDown();
        peer.Stop();
    }

    // Signs in at level; bets: experiment 10 set to 1.
    void LogIn(int32_t level = 1, bool bets = false) {
        server.EditLogin([&](engine::Json& login) {
            login["plr"]["lel"] = level;
            login["ab"] = engine::Json::array();
            if (bets)
                login["ab"].push_back(engine::Json{{"id", 10}, {"vVe", "1"}});
        });
        auto login = users->Login(0, std::nullopt, std::nullopt, {});
        ASSERT_TRUE(PumpUntil([&] { return login.Completed(); }, engine::Seconds(20)));
        ASSERT_TRUE(login.Result().has_value());
    }

    // The screen instantiated for result, its presenter started, set up as
    // the end-game step does (the result, whether the match had phases).
    // Unless realButton, a recording button stands in for the template's.
    GondelEndGamePresenter& Load(EndGameResultType result, bool phases = false,
                                 bool realButton = false) {
        engine::GameObject* screen =
            engine::Instantiate("GondelEndGameScreen", &DefaultCanvas().Transform());
        EXPECT_NE(screen, nullptr);
        presenter = screen->GetComponent<GondelEndGamePresenter>();
        view = screen->GetComponent<GondelEndGameView>();
        EXPECT_NE(presenter, nullptr);
        EXPECT_NE(view, nullptr);
        if (!realButton) {
            engine::GameObject* buttonObject =
                engine::GameObject::Create("VideoButton", &screen->Transform(), true);
            button = &buttonObject->AddComponent<RecordingVideoButton>();
            view->_gondelRVButton = engine::Ref<IEndGameVideoButton>(button);
        }
        engine::GameObject* trail = engine::GameObject::Create("Trail", &screen->Transform(), true);
        view->_antTrailViewHandler =
            engine::Ref<engine::Component>(&trail->AddComponent<TrailStub>());
        view->_trailProgressionView =
            engine::Ref<engine::Component>(&trail->AddComponent<TrailStub>());
        presenter->SetEndGameData(result);
        presenter->SetWasPhaseGame(phases);
        Step();
        return *presenter;
    }

    // Steps until task ends, at most seconds of game time; whether it did.
    template <typename T>
    bool Finish(const engine::Task<T>& task, double seconds = 5) {
        return StepUntil([&] { return task.Completed(); }, engine::Seconds(seconds));
    }
    // The game time in seconds until task ended (-1: not within `seconds`).
    template <typename T>
    double TimeToFinish(const engine::Task<T>& task, double seconds = 5) {
        int frames = 0;
        while (!task.Completed() && frames * engine::ToSeconds(kFrame) < seconds) {
            Step();
            ++frames;
        }
        return task.Completed() ? frames * engine::ToSeconds(kFrame) : -1;
    }

    engine::Animator& Anim() { return *view->_animator; }
    bool InState(std::string_view state) { return Anim().GetCurrentStateInfo(0).IsName(state); }
    static std::string Label(const engine::Ref<engine::Text>& text) {
        return text ? text->GetText() : "?";
    }

    // A list of goods of the shipped kinds, by code and quantity.
    static QuarloGoodsList Goods(std::vector<std::pair<std::string, int64_t>> goods) {
        QuarloGoodsList list;
        for (const auto& [code, quantity] : goods) {
            auto good = QuarloGoodKinds::Find(code)->DeepCopy();
            good->Quantity = quantity;
            list.Goods.push_back(std::move(good));
        }
        return list;
    }
    // "C100 G5": code and quantity of each good in order.
    static std::string Codes(const QuarloGoodsList& goods) {
        std::string text;
        for (const auto& good : goods.Goods)
            text += (text.empty() ? "" : " ") + std::string(good->TypeCode()) +
                    std::to_string(good->Quantity);
        return text;
    }
    // The good views of a panel of the screen.
    static std::vector<QuarloGoodView*> GoodViews(GoodsPanelGroupView& panel) {
        return panel.goodsRewardedItemsHolder ? panel.goodsRewardedItemsHolder->GoodViews()
                                              : std::vector<QuarloGoodView*>{};
    }
    // The text of the badge under a good view, or "" without one.
    static std::string Badge(QuarloGoodView& goodView) {
        for (engine::Transform* child : goodView.Transform().Children())
            if (child->GameObject().Name() == "GondelEndGameMultiplierBadge")
                if (auto* text = child->GameObject().GetComponentInChildren<engine::Text>())
                    return text->GetText();
        return "";
    }

    TestHttpPeer peer;
    FakeGameServer server{peer};
    CatalogueContentContainerAdapter containers;
    RecordingPopupAdapter popups;
    QuarloPlatformUserController* users = nullptr;
    TaskService* tasks = nullptr;
    MockConfiguration* mock = nullptr;
    GondelEndGamePresenter* presenter = nullptr;
    GondelEndGameView* view = nullptr;
    RecordingVideoButton* button = nullptr;
    std::vector<Credit> credits;
    bool trailShown = true;
    std::vector<int32_t> trailSteps;
};
