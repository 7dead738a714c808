#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/popups/TierCompletedAbstractPopupView.h"
#include "engine/tasks/Task.h"

// A variant of the crafting controller whose six plan-dependent operations
// are scripted by the test: what the substitute check yields (and does to
// the model) on each call, whether a refresh succeeds and what it does to
// the model. Every call is recorded.
class TestCraftingController : public QuarloCraftingController {
public:
    using QuarloCraftingController::QuarloCraftingController;

    // The call number (from 1) in, the substitute village (or null) out.
    std::function<engine::Task<engine::GameObject*>(int call)> substitute;
    std::function<void()> onUpdate;
    bool updateSucceeds = true;

    int substituteChecks = 0;
    std::vector<bool> updates;
    std::vector<bool> jackpotChecks;
    std::vector<std::string> commsHosts;

    engine::Task<void> CheckJackpotAndTierCompleted(bool showTierCompletedPopup) override {
        jackpotChecks.push_back(showTierCompletedPopup);
        co_return;
    }
    engine::Task<bool> UpdateCraftingData(bool antiCacheModel) override {
        updates.push_back(antiCacheModel);
        if (onUpdate)
            onUpdate();
        co_return updateSucceeds;
    }
    engine::Task<void> ClaimJackpotAndUpdateModel() override { co_return; }
    engine::Task<void> FetchServerData(bool) override { co_return; }
    void SetCraftingComms(const std::string& restUrl) override { commsHosts.push_back(restUrl); }
    engine::Task<engine::GameObject*> CreateAndReturnFallbackVillageIfNeeded() override {
        const int call = ++substituteChecks;
        if (!substitute)
            co_return nullptr;
        co_return co_await substitute(call);
    }

    // As a variant's refresh that changed the data does.
    void DropTemplate() { villagePrefab.reset(); }
};

// The popup component the test templates carry: records what it was given,
// in order.
class TestTierPopupView : public TierCompletedAbstractPopupView {
public:
    void Initialize(IQuarloPopupRef* popupRef) override {
        calls.push_back(_controller != nullptr ? "Initialize after controller" : "Initialize");
        handle = popupRef;
    }
    void SetCraftingController(QuarloCraftingController* controller) override {
        TierCompletedAbstractPopupView::SetCraftingController(controller);
        calls.push_back("SetCraftingController");
    }
    QuarloCraftingController* Controller() const { return _controller; }

    std::vector<std::string> calls;
    IQuarloPopupRef* handle = nullptr;
};
