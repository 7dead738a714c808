#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crafting/content/CraftingKeyedAssetsContentContainer.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/storage/Files.h"
#include "support/BundleBuilder.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingCommsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/fake_server/FakeServerFixture.h"

#include "TestCraftingController.h"

// The crafting controller's base through its test variant: village bundles
// on a loopback content host serving a folder under "/cdn" (the general
// adapter's CDN host), analytics and comms errors recorded, the popups on a
// recording popup adapter, and a keyed-assets container whose templates are
// registered by the test ("Test/..." keys).
class CraftingControllerFixture : public FakeServerFixture {
protected:
    struct General : NullGeneralAdapter {
        struct Reported {
            std::string name;
            engine::Json data;
        };
        std::optional<std::string> cdn;
        std::vector<Reported> events;
        // The user's level in GetUserData.
        int32_t level = 0;
        std::optional<std::string> GetCdnBasePath() override { return cdn; }
        QuarloFeatureUserData GetUserData() override {
            QuarloFeatureUserData user;
            user.Level = level;
            return user;
        }
        void ReportEvent(const std::string& eventName, const engine::Json& eventData,
                         std::optional<int32_t>) override {
            events.push_back({eventName, eventData});
        }
    };

    static constexpr const char* FIRST_VILLAGE = "Test/FirstVillage";
    static constexpr const char* NO_PLAN_VILLAGE = "Test/NoPlanVillage";
    static constexpr const char* NO_CONTENT_VILLAGE = "Test/NoContentVillage";
    static constexpr const char* TIER_POPUP = "Test/TierPopup";

    void SetUp() override {
        FakeServerFixture::SetUp();
        ASSERT_TRUE(engine::Files::CreateDirectories(ContentDir()));
        peer.ServeFolder("/cdn", ContentDir());
        general.cdn = peer.BaseUrl() + "/cdn";
        for (const char* key : {FIRST_VILLAGE, NO_PLAN_VILLAGE, NO_CONTENT_VILLAGE})
            engine::Templates::Register(key, [key] {
                return engine::GameObject::CreateDetached(std::string(key).substr(5));
            });
        // The view sits in a child, as the popups manager's wrapper puts it.
        engine::Templates::Register(TIER_POPUP, [] {
            auto root = engine::GameObject::CreateDetached("TierPopup");
            root->AddComponent<TestTierPopupView>();
            return root;
        });
        container = std::make_shared<CraftingKeyedAssetsContentContainer>();
        container->firstVillage = TemplateRef(FIRST_VILLAGE);
        container->noPlanVillage = TemplateRef(NO_PLAN_VILLAGE);
        container->noContentVillage = TemplateRef(NO_CONTENT_VILLAGE);
        container->tierCompletedPopupView = TemplateRef(TIER_POPUP);
        containers.container = container;
    }

    using TemplateRef = CraftingKeyedAssetsContentContainer::TemplateRef;

    std::filesystem::path ContentDir() const { return PersistentDir() / "content"; }

    TestCraftingController& Make(IContentContainerGameAdapter* adapter = nullptr) {
        auto made = std::make_unique<TestCraftingController>(
            &general, &comms, nullptr, nullptr, &popups, nullptr,
            adapter != nullptr ? adapter : &containers, nullptr, "http://crafting.test");
        TestCraftingController& controller = *made;
        QuarloCraftingController::SetInstance(std::move(made));
        return controller;
    }

    QuarloCraftingModel& Model() { return QuarloCraftingModel::Instance(); }
    // The model on a tier of the plan, on a village number, with the bundles
    // of its village and the next one (empty: none).
    void SetTier(int32_t tierId, int32_t level, const std::string& path,
                 const std::string& next = "") {
        Model().Tier =
            std::make_shared<CraftingTierModel>(tierId, CraftingTierState::InProgress, std::nullopt,
                                                std::nullopt, std::nullopt, std::nullopt);
        Model().CraftingLevel = level;
        Model().CurrentVillageBundlePath = path;
        Model().NextVillageBundlePath =
            next.empty() ? std::nullopt : std::optional<std::string>(next);
    }

    // A village bundle on the content host: one template whose root is name.
    void PutVillage(const std::string& path, const std::string& name) {
        const std::string tpl =
            R"({ "format": "gondel-template/1", "root": { "name": ")" + name + R"(" } })";
        ASSERT_TRUE(BundleBuilder(name)
                        .Asset(name, "Template", "village.json", tpl)
                        .WriteTarGz(ContentDir() / path)
                        .has_filename());
    }
    std::size_t Gets(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : peer.Requests("/cdn/" + path))
            count += request.method == "GET" ? 1 : 0;
        return count;
    }
    // Whether the bundle cache holds the village bundle at path, as the
    // controller's loads fetch it.
    bool Cached(const std::string& path) const {
        return engine::Files::Exists(
            engine::ContentHost::CacheFile(*general.cdn + "/" + path, engine::VersionId(0u), true));
    }
    std::string VillageName(const QuarloCraftingController& controller) const {
        return controller.VillageInstance() != nullptr ? controller.VillageInstance()->Name()
                                                       : "none";
    }

    General general;
    RecordingCommsAdapter comms;
    RecordingPopupAdapter popups;
    std::shared_ptr<CraftingKeyedAssetsContentContainer> container;
    FixedContentContainerAdapter containers;
    engine::TemplateRegistrationScope templates;
};
