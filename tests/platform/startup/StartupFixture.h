#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/RegisterStartupTypes.h"
#include "ui/GlobalUIView.h"
#include "ui/UiFixture.h"

// The start-up tests' base: the UI base's fixture with the start-up types,
// analytics started (so every event reaches OnEventSend at once) and
// recorded, the shipped catalogue read (so "Loader" and "Bootstrapper" are
// the shipped scenes), an empty start scene "StartScene" (the shipped Lobby
// needs the rooms above this one) and a scene "Elsewhere"
// registered empty.
class StartupFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Scripted tables by default; the whole start-up's tests turn it on.
        BootstrapperManager::registerStartupStates = false;
        RegisterStartupTypes(engine::Types::Global());
        UseShippedAssets();
        for (const char* name : {"StartScene", "Elsewhere"})
            if (!engine::SceneManager::IsRegistered(name))
                engine::SceneManager::Register(name, [](engine::Scene&) {});
        auto& analytics = QO::C().Analytics();
        analytics.SetInitializedCompleted();
        analytics.OnEventSend.Add([this](const AnalyticsEvent* event) {
            if (event != nullptr)
                m_events.push_back(*event);
        });
    }

    void TearDown() override {
        UiFixture::TearDown();
        BootstrapperManager::registerStartupStates = true;
    }

    // The configuration: the shipped canvas keys, the start scene, and the
    // start-up screen closed at the end.
    static QuarloConfig StartupConfig(const std::string& startScene = "StartScene") {
        QuarloConfig config;
        config.game.keyedAssets.progressBarContainer = "ProgressBarContainer";
        config.game.startScene = startScene;
        config.game.autoCloseStartupScreen = true;
        return config;
    }

    // The shipped global canvas, loaded.
    GlobalUIView* LoadGlobalUI() {
        MakeGlobalCanvas();
        GlobalUIView* view = GlobalUIView::Instance();
        if (view == nullptr || !StepUntil([&] { return view->IsLoaded(); }, engine::Seconds(5)))
            return nullptr;
        return view;
    }

    // Names of the recorded events, in sending order; with a prefix, only
    // those that begin with it.
    std::vector<std::string> EventNames(const std::string& prefix = "") const {
        std::vector<std::string> names;
        for (const auto& event : m_events)
            if (event.Name.rfind(prefix, 0) == 0)
                names.push_back(event.Name);
        return names;
    }
    const AnalyticsEvent* FindEvent(const std::string& name) const {
        for (const auto& event : m_events)
            if (event.Name == name)
                return &event;
        return nullptr;
    }
    int LinesWith(const std::string& text) {
        int count = 0;
        for (const auto& line : Logs().Lines())
            count += line.message.find(text) != std::string::npos;
        return count;
    }

    std::vector<AnalyticsEvent> m_events;
};
