#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/RegisterBattlePassTypes.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/RegisterBattlePassViewTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/audio/IQuarloHapticsController.h"
#include "platform/audio/QuarloHapticPreset.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/ImsGameAdapterStub.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingCommsAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBattlePassServer.h"
#include "support/fake_server/FakeServerFixture.h"

// The haptics service, recording the presets played.
class RecordingHapticsController : public IQuarloHapticsController {
public:
    void SetEnableState(bool) override {}
    void PlayPreset(const QuarloHapticPreset& preset) override { presets.push_back(preset); }
    void PlayPreset(const QuarloHapticPreset& preset, const QuarloHapticPreset&) override {
        presets.push_back(preset);
    }
    void PlayPattern(const QuarloHapticPattern&) override {}
    bool IsHapticsEnabled() const override { return true; }
    std::vector<QuarloHapticPreset> presets;
};

// The in-app-message adapter, recording the pass's offer requests; no zone
// unless the test gives one.
class RecordingPassIms : public ImsGameAdapterStub {
public:
    std::shared_ptr<IMSInteractionZone> GetBannerByLocationAndIndex(const std::string& location,
                                                                    int32_t) override {
        asked.push_back(location);
        return nullptr;
    }
    std::vector<std::string> asked;
};

// Names the test's content host as the CDN.
class PassCdnAdapter : public NullGeneralAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    std::optional<std::string> cdn;
};

// The goods adapter of the views tests: it records each request and, once a
// test asks (for the snapshots), shows the goods as the platform adapter
// does, in the goods list view the holder carries.
class ShowingGoodsAdapter : public RecordingGoodsAdapter {
public:
    void PopulateGoods(const QuarloGoodsList& list, engine::Transform* container,
                       GoodsPopulated callback, std::optional<std::string> location) override {
        RecordingGoodsAdapter::PopulateGoods(list, container, std::move(callback),
                                             std::move(location));
        if (!show || container == nullptr)
            return;
        if (auto* view = container->GameObject().GetComponent<QuarloGoodsListView>())
            engine::Forget(view->Initialize(&list), "ShowingGoodsAdapter.PopulateGoods");
    }
    bool show = false;
};

// The pass views on a screen canvas of 1920 x 1080, built from the app's
// shipped templates, over the real pass controller and model that the fake
// server's pass commands fill on loopback, with the skins of gondel-peer's
// content folder. Popups, goods, sounds and haptics are recorded.
class BattlePassViewsFixture : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterBattlePassTypes(engine::Types::Global());
        RegisterBattlePassViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        peer.ServeFolder("/cdn",
                         std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn");
        general.cdn = peer.BaseUrl() + "/cdn";
        ui = MakeUi();
        // The good views' templates from the catalogue, as the app has them.
        QuarloGoodsViewManager::Initialize(nullptr, &containers);
    }

    // The controller, started as the lobby starts it (plan, skins, progress).
    QuarloBattlePassController& StartPass() {
        QuarloBattlePassController::Initialize(&general, &popups, &ims, &sounds, &containers,
                                               &comms, &goods, &haptics, false, peer.BaseUrl(),
                                               std::nullopt);
        auto init = QuarloBattlePassController::Instance()->InitBattlePass();
        EXPECT_TRUE(PumpUntil([&] { return init.Completed(); }, std::chrono::seconds(20)));
        EXPECT_TRUE(init.Result());
        return *QuarloBattlePassController::Instance();
    }
    QuarloBattlePassController& Controller() { return *QuarloBattlePassController::Instance(); }
    BattlePassModel& Model() { return BattlePassModel::Instance(); }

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
    static bool ShownAt(engine::GameObject* root, const std::string& path) {
        engine::Transform* found = root->Transform().FindByPath(path);
        return found != nullptr && found->GameObject().ActiveInHierarchy();
    }
    static std::filesystem::path SnapshotPath(const std::string& name) {
        return std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name;
    }

    PassCdnAdapter general;
    RecordingCommsAdapter comms;
    RecordingPopupAdapter popups;
    ShowingGoodsAdapter goods;
    RecordingSoundsAdapter sounds;
    RecordingHapticsController haptics;
    RecordingPassIms ims;
    CatalogueContentContainerAdapter containers;
    FakeBattlePassServer pass{server};
    UiRoot ui;
    engine::TemplateRegistrationScope templates;
};
