/*
 * Brings up the interface for the adapter's tests and gives derived fixtures short helpers for
 * popups, logs and shared content. SetUp runs in a strict order: view types first, then the
 * replaced device and audio, then the assets, the BeforeCanvas hook and the global canvas. The
 * popups manager is taken once the canvas has loaded, and analytics is completed last. The events
 * vector belongs to the fixture, while audio, canvas and popups are plain pointers that the
 * fixture does not delete.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/AnalyticsProvider.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/contract/RegisterContractTypes.h"
#include "platform/locator/QO.h"
#include "platform/popups/RegisterPlatformPopupTypes.h"
#include "support/FakeDevice.h"
#include "support/RecordingAudio.h"
#include "ui/GlobalUIView.h"
#include "ui/MessagePopupView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UiFixture.h"

// Keeps every event that reaches it, whole.
class KeepingProvider : public AnalyticsProvider {
public:
    explicit KeepingProvider(std::vector<AnalyticsEvent>& kept)
        : AnalyticsProvider({"Development", "Marketing"}), m_kept(kept) {}
    void SendEvent(const AnalyticsEvent* analyticsEvent, bool) override {
        // A null event is ignored. Others are copied, so a kept event does not depend on the
        // caller's pointer after this call.
        if (analyticsEvent != nullptr)
            m_kept.push_back(*analyticsEvent);
    }
    std::string ProviderName() const override { return "Keeping"; }

private:
    // Held by reference, so the vector must outlive the provider that fills it.
    std::vector<AnalyticsEvent>& m_kept;
};

// The adapter's tests: the shipped assets and global canvas with its popups
// manager, the fake device (haptics, ads), a recording audio backend, and
// analytics initialised with a provider that keeps every event.
class AdapterFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterContractTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterLobbyViewTypes(engine::Types::Global());
        RegisterPlatformPopupTypes(engine::Types::Global());
        device.Install();
        auto backend = std::make_unique<RecordingAudio>();
        // The raw pointer has to be taken before the move below, which hands ownership to the
        // audio system and leaves backend empty.
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        UseShippedAssets();
        ConfigureShippedKeys();
        // Last point at which a derived fixture can put its own controllers in place before the
        // canvas is built.
        BeforeCanvas();
        canvas = MakeGlobalCanvas();
        ASSERT_NE(canvas, nullptr);
        GlobalUIView* view = canvas->GetComponent<GlobalUIView>();
        ASSERT_TRUE(StepUntil([&] { return view->IsLoaded(); }, engine::Seconds(5)));
        popups = QuarloPopupsManager::Instance();
        ASSERT_NE(popups, nullptr);
        QO::C().Analytics().AddProvider(std::make_shared<KeepingProvider>(events));
        QO::C().Analytics().SetInitializedCompleted();
    }
    virtual void BeforeCanvas() {}

    QuarloAdapter& Adapter() { return QuarloAdapter::Instance(); }
    void FetchShared() {
        auto fetched = Adapter().FetchSharedContentContainer();
        ASSERT_TRUE(Finish(fetched));
        ASSERT_NE(Adapter().GetSharedContentContainer(), nullptr);
    }
    // Lets popups load, enter and leave.
    void Settle() { StepFor(engine::Seconds(1)); }
    MessagePopupView* TopMessage() const {
        // Null means either that no popup is shown or that the front one is not a message popup.
        return popups->ShownPopups() > 0 ? popups->Queue().front()->GetComponent<MessagePopupView>()
                                         : nullptr;
    }
    // How many recorded lines contain text.
    size_t CountLines(std::string_view text) const {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        size_t count = 0;
        for (const auto& line : const_cast<AdapterFixture*>(this)->Logs().Lines())
            count += line.message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    static bool Shown(const engine::GameObject* object) {
        // A null object counts as not shown, and so does an object hidden by an inactive parent.
        return object != nullptr && object->ActiveInHierarchy();
    }

    FakeDevice device;
    RecordingAudio* audio = nullptr;
    engine::GameObject* canvas = nullptr;
    QuarloPopupsManager* popups = nullptr;
    std::vector<AnalyticsEvent> events;
};
