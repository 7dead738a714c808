/*
 * Builds an offer ladder from a zone and moves it along as newer zones arrive. SetModelData
 * replaces the list, step, cycles and interval, while UpdateModel keeps the list and re-derives
 * only states, cycles and step. Parameters are read through OfferParser and the limit arithmetic
 * goes to OfferZoneLimits. UpdateModel counts on a list from an earlier SetModelData, because the
 * number of offers turns uses into cycles.
 */
#include "offers/IncrementalOffer.h"

#include <utility>

#include "messaging/IMSInteractionZone.h"
#include "offers/IncrementalOffersOfferParser.h"
#include "offers/OfferZoneLimits.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

using IncrementalOffers::OfferParser;

IncrementalOffer::IncrementalOffer() : unixEpoch(std::chrono::seconds(0)) {}

int32_t IncrementalOffer::RemainingUsages() const {
    return OfferZoneLimits::RemainingUsages(IZone.get());
}

int32_t IncrementalOffer::UseLimit() const {
    return OfferZoneLimits::UseLimit(IZone.get(), OffersList.size());
}

bool IncrementalOffer::IsUseLimitSpent() const {
    return OfferZoneLimits::IsUseLimitSpent(IZone.get());
}

bool IncrementalOffer::SetModelData(std::shared_ptr<IMSInteractionZone> iZone) {
    IZone = std::move(iZone);
    // Cleared ahead of both early returns, so a failed rebuild never leaves the previous zone's
    // offers beside the new IZone.
    OffersList.clear();
    if (!IZone)
        return false;
    CurrentOfferStep = OfferParser::GetOptionalInt(*IZone, OfferParser::OPTIONAL_PARAM_KEY_STEP);
    std::optional<std::vector<Offer>> offers =
        OfferParser::GetOffersFromIZone(*IZone, CurrentOfferStep);
    if (!offers)
        return false;
    // The list has to be stored before the cycles are computed, as CalculateRemainingUsages
    // divides by its size: 5 uses left over 3 offers give 2 cycles, but an empty list would give
    // 0.
    OffersList = std::move(*offers);
    RemainingInterval = static_cast<int32_t>(GetRemainingInterval(*IZone));
    RemainingCycles = CalculateRemainingUsages(*IZone);
    ReportStepOutsideList(*IZone, CurrentOfferStep);
    return true;
}

void IncrementalOffer::UpdateModel(std::shared_ptr<IMSInteractionZone> newIZone) {
    if (!newIZone)
        return;
    const int32_t previousStep = CurrentOfferStep;
    const int32_t newStep =
        OfferParser::GetOptionalInt(*newIZone, OfferParser::OPTIONAL_PARAM_KEY_STEP);
    // Runs while the step, the offer states and IZone are still the old ones, so a listener to the
    // cycle event sees the model as it was before the redemption.
    CheckIfAvailabilityChanged(*newIZone);
    UpdateAllOffers(*newIZone);
    CurrentOfferStep = newStep;
    IZone = std::move(newIZone);
    ReportStepOutsideList(*IZone, CurrentOfferStep);
    // Direct: the templates' redemption flow runs from here, and a fault in
    // it belongs to the caller's log line.
    OfferRedeemedEvent.InvokeDirect(previousStep, newStep);
}

Offer* IncrementalOffer::GetCurrentOffer() {
    // The cast is sound because this overload runs only on a non-const model; as_const merely
    // selects the const overload so that the range check exists once.
    return const_cast<Offer*>(std::as_const(*this).GetCurrentOffer());
}

const Offer* IncrementalOffer::GetCurrentOffer() const {
    // With 3 offers, steps 0 to 2 yield an offer and -1 or 3 yield null. The pointer leads into
    // OffersList, so it must not be kept across a SetModelData.
    if (CurrentOfferStep < 0 || CurrentOfferStep >= static_cast<int32_t>(OffersList.size()))
        return nullptr;
    return &OffersList[static_cast<std::size_t>(CurrentOfferStep)];
}

int64_t IncrementalOffer::GetRemainingInterval(const IMSInteractionZone& iZone) const {
    return OfferZoneLimits::GetRemainingInterval(iZone, unixEpoch,
                                                 OfferZoneLimits::Elapsed::RoundedHalfEven);
}

int32_t IncrementalOffer::CalculateRemainingUsages(const IMSInteractionZone& iZone) const {
    return OfferZoneLimits::CalculateRemainingUsages(iZone, OffersList.size());
}

void IncrementalOffer::CheckIfAvailabilityChanged(const IMSInteractionZone& newIZone) {
    OfferZoneLimits::FollowCycles(*this, CalculateRemainingUsages(newIZone));
}

void IncrementalOffer::UpdateAllOffers(const IMSInteractionZone& iZone) {
    // The step comes from the zone passed in, since CurrentOfferStep still holds the previous one
    // when UpdateModel calls this.
    const int32_t step = OfferParser::GetOptionalInt(iZone, OfferParser::OPTIONAL_PARAM_KEY_STEP);
    for (Offer& offer : OffersList)
        offer.SetStateByStep(step);
}

void IncrementalOffer::DesignateExternalGood(const std::string& typeCode, int32_t id) {
    for (Offer& offer : OffersList)
        offer.DesignateExternalGood(typeCode, id);
}

void IncrementalOffer::RemoveExternalGood() {
    for (Offer& offer : OffersList)
        offer.RemoveExternalGood();
    // Raised after the loop, so listeners find every offer already cleared.
    ActionUtilities::SafeInvoke(OnExternalGoodRemoved);
}

void IncrementalOffer::ReportStepOutsideList(const IMSInteractionZone& iZone, int32_t step) const {
    // An empty ladder is the controller's to report: it does not open it.
    if (OffersList.empty() || (step >= 0 && step < static_cast<int32_t>(OffersList.size())))
        return;
    QuarloLogger::Error("Incremental offer: step " + std::to_string(step) + " of zone " +
                        iZone.Id() + " lies outside its " + std::to_string(OffersList.size()) +
                        " offers; there is nothing to redeem.");
}
