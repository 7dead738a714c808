#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

// The expiry timers of the offers' popups, one per key (the incremental
// offers key them by template id, the endless offers by zone id): each checks
// once per frame whether the offer's view limit has run out, keeps the
// offer's RemainingInterval current and raises its OnRemainingTimeChanged
// meanwhile, and closes the offer when the time is up. A cancelled timer just
// ends. Model is a model with RemainingInterval, NO_TIME_LIMIT_ERROR and
// OnRemainingTimeChanged. Main thread only.
template <typename Model>
class OfferExpiryTimers {
public:
    using CloseOffer = std::function<void(const std::shared_ptr<Model>& offer)>;

    // Starts the offer's timer under key, replacing the one kept there
    // (callers cancel it first); nothing without a view limit. closeOffer
    // runs when the time is up.
    void Start(const std::string& key, const std::shared_ptr<Model>& offer, CloseOffer closeOffer,
               const char* taskName) {
        if (!offer || offer->RemainingInterval == Model::NO_TIME_LIMIT_ERROR)
            return;
        const auto endTime =
            engine::Clock::NowUtc() + std::chrono::seconds(offer->RemainingInterval);
        engine::CancellationTokenSource& source = m_sources[key];
        source = engine::CancellationTokenSource();
        engine::Forget(Wait(offer, endTime, source.Token(), std::move(closeOffer)), taskName);
    }
    // Cancels the timer kept under key, if any; the entry stays.
    void Cancel(const std::string& key) {
        if (auto found = m_sources.find(key); found != m_sources.end())
            found->second.Cancel();
    }
    // Stores the whole seconds left (truncated toward zero) in the offer,
    // raises its OnRemainingTimeChanged, and tells whether the time is up.
    static bool IsExpired(Model& offer, std::chrono::system_clock::time_point expirationDateTime) {
        const auto now = engine::Clock::NowUtc();
        const int64_t seconds =
            std::chrono::duration_cast<std::chrono::seconds>(expirationDateTime - now).count();
        offer.RemainingInterval = static_cast<int32_t>(seconds);
        offer.OnRemainingTimeChanged.InvokeDirect(seconds);
        return now >= expirationDateTime;
    }

private:
    static engine::Task<void> Wait(std::shared_ptr<Model> offer,
                                   std::chrono::system_clock::time_point endTime,
                                   engine::CancellationToken cancellation, CloseOffer closeOffer) {
        std::function<bool()> expired = [offer, endTime] { return IsExpired(*offer, endTime); };
        auto waiting = engine::WaitUntil(std::move(expired), cancellation);
        const bool reached = co_await waiting;
        // A cancelled wait belongs to a close or a new open: it only ends.
        if (reached && closeOffer)
            closeOffer(offer);
    }

    std::map<std::string, engine::CancellationTokenSource> m_sources;
};
