#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "crafting/controllers/QuarloCraftingEvergreenController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/RegisterCraftingViewTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingCommsAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeCraftingServer.h"
#include "support/fake_server/FakeServerFixture.h"

// The village views on a screen canvas of 1920 x 1080, built from the
// app's shipped templates and goods views, over the real crafting model
// that the evergreen controller fills from the fake server's crafting
// answers on loopback (the peer's tier unless the test scripts another).
// The goods tooltips' sounds and haptics are recorded.
class CraftingViewsFixture : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterCraftingViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        QuarloGoodsViewManager::Initialize(nullptr, &containers, nullptr, nullptr, &sounds,
                                           &haptics);
        ui = MakeUi();
        crafting.SetAnswer(FakeCraftingServer::PROGRESS, FakeCraftingServer::PeerProgress());
    }

    // The evergreen controller on the fake server (made once).
    QuarloCraftingController& Controller() {
        if (QuarloCraftingController::Instance() == nullptr)
            QuarloCraftingController::Initialize(ControllerType::Evergreen, &general, &comms,
                                                 &goods, &sounds, &popups, nullptr, &containers,
                                                 nullptr, peer.BaseUrl());
        return *QuarloCraftingController::Instance();
    }
    // Asks the server for the player's progress as the controller does after
    // a build or a tier change; the model follows and OnPlanUpdated is raised.
    void Refresh() { ASSERT_TRUE(Await(Controller().UpdateCraftingData(true))); }
    // The peer's tier with its structures at these levels of these maxima.
    void ScriptTier(const std::vector<std::pair<int, int>>& levels) {
        engine::Json progress = FakeCraftingServer::PeerProgress();
        progress["tPs"] = engine::Json::array();
        for (const auto& [level, max] : levels)
            progress["tPs"].push_back(FakeCraftingServer::Structure(level, max, 100, "I"));
        crafting.SetAnswer(FakeCraftingServer::PROGRESS, progress);
    }

    QuarloCraftingModel& Model() { return QuarloCraftingModel::Instance(); }

    // The shipped template of that key on the screen canvas.
    engine::GameObject* Place(const std::string& key) {
        engine::GameObject* made =
            engine::Templates::Instantiate(key, &ui.canvasObject->Transform());
        EXPECT_NE(made, nullptr) << key;
        return made;
    }
    template <typename T>
    static T* Find(engine::GameObject* root, const std::string& path) {
        engine::Transform* found =
            path.empty() ? &root->Transform() : root->Transform().FindByPath(path);
        return found != nullptr ? found->GameObject().GetComponent<T>() : nullptr;
    }
    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        auto* text = Find<engine::Text>(root, path);
        return text != nullptr ? text->GetText() : "<none>";
    }

    NullGeneralAdapter general;
    RecordingCommsAdapter comms;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
    RecordingSoundsAdapter sounds;
    RecordingHapticsAdapter haptics;
    CatalogueContentContainerAdapter containers;
    FakeCraftingServer crafting{server};
    UiRoot ui;
    engine::TemplateRegistrationScope templates;
};
