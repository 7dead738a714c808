#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/ITabStatus.h"
#include "lobby/tabs/RegisterLobbyTabsTypes.h"
#include "lobby/tabs/TabStatusManager.h"
#include "lobby/tabs/TabsButtonView.h"
#include "lobby/tabs/TabsPanelParts.h"
#include "lobby/tabs/TabsPanelView.h"
#include "lobby/tabs/TabsScreenView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/RecordingAudio.h"
#include "support/UiTestHelpers.h"

// A status whose answers the test sets; it counts what the panel asks of it.
class ScriptedTabStatus : public ITabStatus {
public:
    explicit ScriptedTabStatus(std::string name) : m_name(std::move(name)) {}
    engine::Event<>& OnStatusUpdated() override { return updated; }
    void Initialize() override { ++initialized; }
    bool IsLocked() override { return locked; }
    bool IsComingSoon() override { return comingSoon; }
    void TabClicked() override { ++clicks; }
    std::optional<std::string> GetNotificationData() override { return notification; }
    std::string TabName() const override { return m_name; }
    bool HasPendingStatusUpdate() const override { return pending; }

    engine::Event<> updated;
    bool locked = false;
    bool comingSoon = false;
    bool pending = false;
    std::optional<std::string> notification;
    int initialized = 0;
    int clicks = 0;

private:
    std::string m_name;
};

// A tab panel on an overlay canvas, built in code as the Lobby scene
// authors it: a button row, a page strip (scroll view and page snapper
// whose Content holds the pages) and inactive button and screen
// prototypes. Tab i's status is scripted under the name "T{i}" and its
// content is the keyed template "Content/T{i}" (registered by Tabs). The
// switch sound is "TabSwitch" through RecordingAudio.
class TabsPanelFixture : public EngineFixture, protected TabsPanelParts {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterLobbyTabsTypes(engine::Types::Global());
        RegisterWidgetTypes(engine::Types::Global());
        auto backend = std::make_unique<RecordingAudio>();
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        ASSERT_TRUE(engine::Assets::Register(
            "TabSwitch", std::make_shared<engine::AudioClip>(
                             "TabSwitch", std::optional<engine::Duration>(engine::Seconds(1)))));
        ui = MakeUi();
        BuildPanel();
    }

    // Statuses "T0".."T{n-1}" (the registry warns of each new name) and the
    // tab list naming them, contents registered.
    void Tabs(int n) {
        panel->tabsInitializationData.clear();
        for (int i = 0; i < n; ++i) {
            const std::string name = "T" + std::to_string(i);
            auto status = std::make_shared<ScriptedTabStatus>(name);
            statuses[name] = status;
            TabStatusManager::OverrideTabStatus(status);
            TabDataModel tab;
            tab.tabType = name;
            tab.screenSource.contentAsset = "Content/" + name;
            panel->tabsInitializationData.push_back(tab);
            RegisterContent("Content/" + name);
        }
    }

    // A keyed template of one rectangle named after the key's last part.
    static void RegisterContent(const std::string& key) {
        const std::string name = key.substr(key.find('/') + 1);
        engine::Assets::Register(key, std::make_shared<engine::Template>(key, [name] {
                                     return engine::GameObject::CreateDetached("Content " + name,
                                                                               true);
                                 }));
    }

    void Build(bool enableDrag = true, int32_t initial = 0,
               TabsPanelDisplayMode mode = TabsPanelDisplayMode::ShowActiveAndNeighbors) {
        panel->enableDrag = enableDrag;
        panel->initialIndex = initial;
        panel->panelDisplayMode = mode;
        Step();  // Start: the panel waits for the lobby's features.
        panel->BuildView();
        StepFrames(3);
    }

    // The tabs whose page holds content now.
    std::set<int> WithContent() const {
        std::set<int> shown;
        const auto& screens = panel->TabScreens();
        for (std::size_t i = 0; i < screens.size(); ++i)
            if (screens[i] && screens[i]->HasContent())
                shown.insert(static_cast<int>(i));
        return shown;
    }

    void SwitchTo(int32_t index) {
        engine::Forget(panel->ShowAndHideTabs(index, true));
        StepFrames(2);
    }

    ScriptedTabStatus& Status(int i) { return *statuses.at("T" + std::to_string(i)); }
    TabsButtonView& Button(int i) { return *panel->TabButtons().at(static_cast<std::size_t>(i)); }

    void BuildPanel() {
        static_cast<TabsPanelParts&>(*this) = MakeTabsPanel(ui.canvasObject->Transform());
    }

    UiRoot ui;
    RecordingAudio* audio = nullptr;
    std::map<std::string, std::shared_ptr<ScriptedTabStatus>> statuses;
    PointerInjector finger{[this] { Step(); }};
};
