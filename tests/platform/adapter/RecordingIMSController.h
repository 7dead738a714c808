/*
 * Turns the calls made to the in-app-message controller into lines of text in one list, so that an
 * adapter test can compare a whole sequence of calls with the strings it expects. Three methods
 * are overridden; other behaviour comes from the base class, which gets the adapters passed in.
 * The two coroutine overrides append their line and finish without awaiting anything.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "messaging/IMSInteractionZone.h"
#include "messaging/platform/QuarloPlatformIMSController.h"

// The platform's in-app-message controller, recording the missing-balance
// requests, the events and the actions it is asked for (and running none of
// them). Its adapters are the given ones.
class RecordingIMSController : public QuarloPlatformIMSController {
public:
    // The base constructor takes the content-container adapter before the goods adapter, the
    // reverse of the parameter order here.
    explicit RecordingIMSController(
        IGeneralGameAdapter* generalGameAdapter = nullptr,
        IPopupGameAdapter* popupGameAdapter = nullptr,
        IGoodsGameAdapter* goodsGameAdapter = nullptr,
        IContentContainerGameAdapter* contentContainerGameAdapter = nullptr)
        : QuarloPlatformIMSController(generalGameAdapter, popupGameAdapter,
                                      contentContainerGameAdapter, goodsGameAdapter) {}

    engine::Task<void> FetchInsufficientFunds(std::string eventId, std::string goodType,
                                              int64_t currentBalance, int64_t requiredBalance,
                                              int32_t goodId, bool isLeveledUp,
                                              std::string imsMetadata) override {
        // For example, event e1, good type coins, balance 5 of 20, good 3, levelled up and
        // metadata m give "Fetch e1 coins 5/20 id 3 up 'm'". The quotes keep empty metadata
        // visible as ''.
        calls.push_back("Fetch " + eventId + " " + goodType + " " + std::to_string(currentBalance) +
                        "/" + std::to_string(requiredBalance) + " id " + std::to_string(goodId) +
                        (isLeveledUp ? " up" : "") + " '" + imsMetadata + "'");
        // Nothing else in the body makes it a coroutine, so the Task return type depends on this
        // statement.
        co_return;
    }
    engine::Task<void> TriggerEvent(const std::string& eventId,
                                    bool deleteAfterTriggering) override {
        calls.push_back("Trigger " + eventId + (deleteAfterTriggering ? " delete" : ""));
        co_return;
    }
    void ExecuteAction(const std::shared_ptr<IMSInteractionZone>& iZone, int32_t index,
                       std::optional<QuarloPopupAddMode> mode, ActionCallback callback) override {
        // A null zone is written as "null" instead of being dereferenced. The mode appears as its
        // number and the callback is merely noted, so a null zone with index 2, mode 1 and a
        // callback gives "Execute null 2 mode 1 with callback".
        calls.push_back("Execute " + (iZone ? iZone->Id() : std::string("null")) + " " +
                        std::to_string(index) +
                        (mode ? " mode " + std::to_string(int(*mode)) : "") +
                        (callback ? " with callback" : ""));
    }

    std::vector<std::string> calls;
};
