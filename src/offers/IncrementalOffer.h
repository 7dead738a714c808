#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "offers/Offer.h"

class IMSInteractionZone;

// The model of one incremental offer: the ladder of offers that one
// in-app-message zone carries, one per zone action, the step open now (the
// zone's optional parameter "stp"), the cycles its use limit leaves and the
// seconds its view limit leaves. The server keeps the position: the model
// never advances by itself, every SetModelData rebuilds it from the zone and
// every UpdateModel re-derives the states from the zone a redemption
// returned.
//
//   auto offer = std::make_shared<IncrementalOffer>();
//   if (offer->SetModelData(zone)) popup.Show(offer);
//
// The use limit's Count is the number of uses made, as the server's "cot"
// means it: the uses left are Max - Count, and a limit is spent at Count >=
// Max. The controller owns the models and shares them with the popup's
// views. Main thread only.
class IncrementalOffer {
public:
    static constexpr int32_t NO_TIME_LIMIT_ERROR = -1;
    static constexpr int32_t NO_USE_LIMIT_ERROR = -1;

    IncrementalOffer();

    std::shared_ptr<IMSInteractionZone> IZone;
    std::vector<Offer> OffersList;
    int32_t CurrentOfferStep = 0;
    int32_t RemainingCycles = NO_USE_LIMIT_ERROR;
    int32_t RemainingInterval = NO_TIME_LIMIT_ERROR;

    // Uses left: Max - Count of the zone's use limit, never below 0; -1
    // without a zone or a use limit.
    int32_t RemainingUsages() const;
    // Cycles the use limit allows in all: Max / the number of offers; 0
    // without offers, -1 without a zone or a use limit.
    int32_t UseLimit() const;
    // Whether the zone has a use limit with no use left (Count >= Max).
    bool IsUseLimitSpent() const;

    // (step before, step after) of every UpdateModel.
    engine::Event<int32_t, int32_t> OfferRedeemedEvent;
    // The new RemainingInterval, raised by the controller's expiry check.
    engine::Event<int64_t> OnRemainingTimeChanged;
    // The new cycle count, when an update changes it.
    engine::Event<int32_t> OnFullOffersCycleCompleted;
    engine::Event<> OnExternalGoodRemoved;

    // Rebuilds the whole model from iZone. False, with an Error line, when
    // an action cannot be read (no goods list "gLt"); the model then holds
    // the zone, its step and no offers.
    bool SetModelData(std::shared_ptr<IMSInteractionZone> iZone);
    // Follows a redemption: new cycles (announced before they are stored),
    // every offer's state by the new "stp", then OfferRedeemedEvent. The
    // offer list (goods, prices, count) stays that of SetModelData.
    void UpdateModel(std::shared_ptr<IMSInteractionZone> newIZone);
    // The offer at CurrentOfferStep; null when the step lies outside the
    // list.
    Offer* GetCurrentOffer();
    const Offer* GetCurrentOffer() const;
    // Seconds until the zone's view limit expires (negative once past), or
    // -1 with a Warn line when the zone has none.
    int64_t GetRemainingInterval(const IMSInteractionZone& iZone) const;
    // Cycles left: ceil((Max - Count) / number of offers), 0 without
    // offers; -1 with a Warn line when the zone has no use limit.
    int32_t CalculateRemainingUsages(const IMSInteractionZone& iZone) const;
    void CheckIfAvailabilityChanged(const IMSInteractionZone& newIZone);
    void UpdateAllOffers(const IMSInteractionZone& iZone);
    void DesignateExternalGood(const std::string& typeCode, int32_t id);
    // Clears every offer's external good, then raises OnExternalGoodRemoved.
    void RemoveExternalGood();

private:
    // An Error line when step has no offer.
    void ReportStepOutsideList(const IMSInteractionZone& iZone, int32_t step) const;

    std::chrono::system_clock::time_point unixEpoch;
};
