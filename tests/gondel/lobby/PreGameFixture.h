#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Json.h"
#include "engine/data/Types.h"
#include "engine/storage/Files.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "lobby/model/LobbyModels.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/fake_server/FakeServerFixture.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/RegisterUiBaseTypes.h"

// What the test popups were asked to do, in order: "<template>: <call>".
struct PreGamePopupRecord {
    std::vector<std::string> calls;
    std::vector<PreGamePopupViewData> shown;
};

// The pre-game popup of the test templates: records the controller's calls.
class RecordingPreGamePopupView : public PreGamePopupView {
public:
    static PreGamePopupRecord*& Record() {
        static PreGamePopupRecord* record = nullptr;
        return record;
    }

    void InitPopup(bool variantTable) override {
        Note(std::string("InitPopup(") + (variantTable ? "true" : "false") + ")");
    }
    engine::Task<void> ShowPopupData(PreGamePopupViewData preGamePopupViewData) override {
        Note("ShowPopupData");
        if (Record() != nullptr)
            Record()->shown.push_back(std::move(preGamePopupViewData));
        co_return;
    }
    void OnBadData(bool didFailBecauseOfNetworkError) override {
        Note(std::string("OnBadData(") + (didFailBecauseOfNetworkError ? "true" : "false") + ")");
    }
    void UpdatePopupByGoodsList(const QuarloGoodsList& addedGoods) override {
        Note("UpdatePopupByGoodsList(" + std::to_string(addedGoods.Goods.size()) + ")");
    }

private:
    void Note(const std::string& call) {
        if (Record() != nullptr)
            Record()->calls.push_back(GameObject().Name() + ": " + call);
    }
};

// The pre-game controller as the game root makes it, on a REST client of
// the fake game server on loopback, with the shipped global canvas and
// loading overlay, the canvas's popups manager, the two popup templates of the
// test (RecordingPreGamePopupView), a signed-in player (LogIn: the login's
// experiments "ab" and level "lel") and the experiments controller.
class PreGameFixture : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        RecordingPreGamePopupView::Record() = &record;
        RegisterWidgetTypes(engine::Types::Global());
        RegisterUiBaseTypes(engine::Types::Global());
        QuarloConfig config;
        config.game.keyedAssets.loadingSimpleOverlay = "LoadingSimpleOverlay";
        config.game.keyedAssets.loadingSocialOverlay = "LoadingSocialOverlay";
        ServerEnvironment prod(
            "Prod", {ServerDetails("User", peer.BaseUrl()), ServerDetails("Game", peer.BaseUrl())},
            false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        const std::filesystem::path shipped = std::filesystem::path(GONDEL_SOURCE_DIR) / "assets";
        // The shipped loading overlays under a catalogue of the test's own:
        // the shipped catalogue would register its scenes for the whole
        // process.
        const std::filesystem::path own = PersistentDir() / "pregame-assets";
        ASSERT_TRUE(engine::Files::CreateDirectories(own));
        ASSERT_TRUE(
            engine::Files::WriteText(own / "catalog.json", R"({ "format": "gondel-catalog/1",
            "entries": [
              { "key": "LoadingSimpleOverlay", "type": "Template", "file": "SimpleLoadingOverlay.tpl.json" },
              { "key": "LoadingSocialOverlay", "type": "Template", "file": "SocialLoadingOverlay.tpl.json" } ] })"));
        for (const char* file : {"SimpleLoadingOverlay.tpl.json", "SocialLoadingOverlay.tpl.json"})
            std::filesystem::copy_file(shipped / "templates/ui" / file, own / file);
        engine::Assets::AddCatalogFile(own / "catalog.json");
        auto canvasTemplate = engine::DataTemplate::LoadFile(
            (shipped / "templates/ui/GlobalCanvas.tpl.json").string());
        ASSERT_TRUE(canvasTemplate);
        ASSERT_NE(canvasTemplate->Instantiate(nullptr), nullptr);
        ASSERT_TRUE(StepUntil(
            [] {
                return GlobalUIView::Instance() != nullptr && GlobalUIView::Instance()->IsLoaded();
            },
            engine::Seconds(5)));
        popups = QuarloPopupsManager::Instance();
        ASSERT_NE(popups, nullptr);
        ASSERT_NE(Overlay(), nullptr);
        engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        server.SetSigningKey("test-signing-key");
        controller =
            std::make_unique<PreGameController>(std::make_unique<QuarloRestClient>(peer.BaseUrl()));
    }
    void TearDown() override {
        controller.reset();
        RecordingPreGamePopupView::Record() = nullptr;
        FakeServerFixture::TearDown();
    }

    // Registers the test's popup templates under the two keys.
    static void RegisterTemplates() {
        for (const char* key : {PreGamePopupABCreator::PRE_GAME_POPUP_KEY,
                                PreGamePopupABCreator::PRE_GAME_POPUP_V2_KEY})
            engine::Templates::Register(key, [key] {
                auto root = engine::GameObject::CreateDetached(key, true);
                root->AddComponent<RecordingPreGamePopupView>();
                return root;
            });
    }
    // Signs in with these experiments ("ab"; null: none) at this level.
    void LogIn(engine::Json ab = nullptr, int32_t level = 1) {
        server.EditLogin([&](engine::Json& login) {
            login["ab"] = ab.is_null() ? engine::Json::array() : ab;
            login["plr"]["lel"] = level;
        });
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }
    static engine::Json Experiment11(const std::string& value) {
        return engine::Json::array({engine::Json{{"id", 11}, {"vVe", value}}});
    }

    static std::shared_ptr<LobbyTableModel> Table(int32_t id) {
        auto table = std::make_shared<LobbyTableModel>();
        table->TableId = id;
        return table;
    }
    // The default answer object with its members changed by edit.
    static engine::Json Answer(const std::function<void(engine::Json&)>& edit) {
        engine::Json answer = FakeGameServer::DefaultPreGameData();
        edit(answer);
        return answer;
    }
    void AnswerData(engine::Json answer) {
        server.AnswerWith(PreGameController::GET_PREGAME_DATA, std::move(answer),
                          "game/pregamepopup");
    }
    std::vector<engine::Json> DataRequests() const {
        return server.Received(PreGameController::GET_PREGAME_DATA, "game/pregamepopup");
    }
    // Makes a popup for the table and waits for the whole flow.
    void Create(int32_t tableId, bool variantTable = false, int32_t bet = -1) {
        Await(controller->CreatePreGamePopup(Table(tableId), variantTable, bet));
    }
    PreGameController::PreGameData Fetch(int32_t tableId = 57) {
        return Await(controller->GetPreGameData(tableId, -1));
    }

    static QuarloLoadingOverlay* Overlay() {
        return GlobalUIView::Instance() != nullptr ? GlobalUIView::Instance()->LoadingOverlay()
                                                   : nullptr;
    }
    static bool OverlayShown() { return Overlay()->GameObject().ActiveSelf(); }
    // Closes every popup and the overlay between cases.
    void ClearScreen() {
        popups->RemoveAllPopups();
        Overlay()->Hide();
        Step();
    }

    engine::TemplateRegistrationScope templates;
    PreGamePopupRecord record;
    QuarloPopupsManager* popups = nullptr;
    QuarloPlatformUserController* users = nullptr;
    std::unique_ptr<PreGameController> controller;
};
