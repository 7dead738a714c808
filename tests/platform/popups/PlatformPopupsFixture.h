#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/views/QuarloBonusHost.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/localisation/QuarloLocalizationControllerCsv.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "support/TestZones.h"

// The platform's small popups from their shipped templates through the real
// popups manager: a signed-in user, the bonus controller with the platform
// adapter behind it, the fake game server on loopback as the bonus and bug
// report host, the fake device (browser, review flow), the background
// controller, English texts and Debug lines recorded.
class PlatformPopupsFixture : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        QuarloConfig config = *QO::Config();
        for (ServerEnvironment& env : config.envs.envsList)
            env.urls.supportHome = "https://support.example.com";
        QuarloConfigManager::Store(config);
        QuarloBonusController& bonus = QO::C().Bonus();
        bonus.SetGameAdapters(&Adapter(), &Adapter());
        bonus.SetHost(&QuarloBonusHost::Instance());
        bonus.Init();
        QuarloBackgroundController::Create();
        QuarloLocalizationControllerCsv::Initialize("https://cdn.invalid", "https://rest.invalid",
                                                    false);
        QuarloLocalizationController::Instance()->ChangeLanguage("English");
        FetchShared();
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        GoodsFlowFixture::TearDown();
    }

    // The login answer's bonuses as the model reads them.
    static void SetBonuses(const engine::Json& bos) { QO::C().Bonus().Model()->ParseBonuses(&bos); }
    static engine::Json RateUsBonus(std::vector<engine::Json> goods, bool entitled = true) {
        return {{"bTe", 11}, {"iEd", entitled ? 1 : 0}, {"gLt", engine::Json(std::move(goods))}};
    }
    // The visible popup's object, or null.
    engine::GameObject* Top() const {
        return popups->ShownPopups() > 0 ? popups->Queue().front() : nullptr;
    }
    static engine::GameObject& Child(const engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.Transform().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GameObject();
    }
    int CountEvents(const std::string& name) const {
        int count = 0;
        for (const AnalyticsEvent& event : events)
            count += event.Name == name ? 1 : 0;
        return count;
    }
    const AnalyticsEvent* LastEvent(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->Name == name)
                return &*it;
        return nullptr;
    }
};
