#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "goods/QuarloGoodsList.h"
#include "offers/OfferModel.h"

class IMSEndlessOffersFeatureModel;
class IMSInteractionZone;
class IMSProgressFeatureModel;

// The model of one endless offer: the chain of offers that one in-app-message
// zone carries, ordered and set by the stages of the zone's feature plan, the
// cycles its use limit leaves, the seconds its view limit leaves, and the
// plan's progress bar with the rewards last claimed from it. The server moves
// the chain: every read derives the states from the stages as the plan holds
// them, and the model never advances an offer by itself.
//
//   auto model = std::make_shared<EndlessOffersModel>();
//   if (model->SetModelData(zone, plan)) popup.Show(model);
//
// Offers are shared: an update refreshes each offer object in place, so a
// view keeps the one it shows. The use limit reads as the incremental
// offers' does (Count is the uses made). The three events are invoked
// directly: a subscriber's exception reaches the caller. Main thread only.
class EndlessOffersModel {
public:
    static constexpr int32_t NO_TIME_LIMIT_ERROR = -1;
    static constexpr int32_t NO_USE_LIMIT_ERROR = -1;
    static constexpr int32_t NO_ACTIVE_OFFERS = -1;
    static constexpr int32_t NO_PROGRESS_BAR_DATA = -1;

    EndlessOffersModel();

    std::shared_ptr<IMSInteractionZone> IZone;
    std::vector<std::shared_ptr<OfferModel>> OffersList;
    int32_t RemainingCycles = NO_USE_LIMIT_ERROR;
    int32_t RemainingInterval = NO_TIME_LIMIT_ERROR;
    // The progress bar of the plan read last; null when it has none.
    std::shared_ptr<IMSProgressFeatureModel> Progress;
    // The rewards the last successful execution claimed from the progress
    // bar; none until then.
    std::optional<QuarloGoodsList> ProgressBarAccumulatedRewards;

    // The active offer's index, or -1 (computed, never stored).
    int32_t CurrentOfferStep() const { return GetActiveOfferIndex(); }
    // Uses left: Max - Count, never below 0; -1 without a zone or a use
    // limit.
    int32_t RemainingUsages() const;
    // Cycles the use limit allows in all: Max / the number of offers; 0
    // without offers, -1 without a zone or a use limit.
    int32_t UseLimit() const;
    // Whether the zone has a use limit with no use left (Count >= Max).
    bool IsUseLimitSpent() const;

    // (active index before, active index after) of every UpdateModel.
    engine::Event<int32_t, int32_t> OfferRedeemedEvent;
    // The new RemainingInterval, raised by the controller's expiry check.
    engine::Event<int64_t> OnRemainingTimeChanged;
    // The new cycle count, when an update changes it.
    engine::Event<int32_t> OnFullOffersCycleCompleted;

    // Rebuilds the whole model from the zone and its plan. False, with an
    // Error line, when the plan cannot be read; the model then holds the zone
    // and no offers.
    bool SetModelData(std::shared_ptr<IMSInteractionZone> iZone,
                      std::shared_ptr<const IMSEndlessOffersFeatureModel> featureModel);
    // Follows a redemption: new cycles (announced before they are stored),
    // the offers refreshed in place, then OfferRedeemedEvent. False, changing
    // nothing, when the new plan cannot be read.
    bool UpdateModel(std::shared_ptr<IMSInteractionZone> newIZone,
                     std::shared_ptr<const IMSEndlessOffersFeatureModel> featureModel);
    // The first Awaiting offer, or null with an Error line.
    std::shared_ptr<OfferModel> GetCurrentOffer() const;
    // The ActionIndex of the first Awaiting offer, or -1.
    int32_t GetActiveOfferIndex() const;
    // Seconds until the zone's view limit expires, the seconds since the
    // epoch truncated (negative once past); -1 with a Warn line without one.
    int64_t GetRemainingInterval(const IMSInteractionZone& iZone) const;
    // Cycles left: ceil((Max - Count) / number of offers), 0 without offers;
    // -1 with a Warn line when the zone has no use limit.
    int32_t CalculateRemainingUsages(const IMSInteractionZone& iZone) const;
    void CheckIfAvailabilityChanged(const IMSInteractionZone& newIZone);
    // Refreshes the offers from a fresh read: an offer at a position of both
    // lists takes the fresh one's data, a new position appends it, old ones
    // beyond the fresh list stay. An empty fresh list changes nothing; false
    // when the plan cannot be read.
    bool UpdateOffers(const IMSInteractionZone& iZone,
                      const IMSEndlessOffersFeatureModel& featureModel);

private:
    // Each fresh offer into the object at its position, or appended.
    void ApplyOffers(std::vector<std::shared_ptr<OfferModel>> fresh);

    std::chrono::system_clock::time_point unixEpoch;
};
