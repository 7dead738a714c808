/*
 * Keeps one endless offer's chain of offers in step with its zone and feature plan. Both a full
 * rebuild and an update after a redemption read the plan through the offer parser, and the active
 * offer is then found by scanning the states it set. Limits and cycles are worked out by
 * OfferZoneLimits from the zone and the length of the held list, so the list must be filled before
 * cycles are computed. An update refreshes the held offer objects in place and raises its
 * redemption event last.
 */
#include "offers/EndlessOffersModel.h"

#include <utility>

#include "messaging/IMSEndlessOffersFeatureModel.h"
#include "messaging/IMSInteractionZone.h"
#include "offers/EndlessOffersOfferParser.h"
#include "offers/OfferZoneLimits.h"
#include "platform/logging/QuarloLogger.h"

using EndlessOffers::OfferParser;
using EndlessOffers::OfferState;

namespace {

// A zone without a plan of endless offers has no chain to read.
bool HasPlan(const IMSInteractionZone& iZone, const IMSEndlessOffersFeatureModel* featureModel) {
    if (featureModel != nullptr)
        return true;
    QuarloLogger::Error("Endless Offers: zone " + iZone.Id() +
                        " has no endless offers plan; its offers cannot be read.");
    return false;
}

}  // namespace

EndlessOffersModel::EndlessOffersModel() : unixEpoch(std::chrono::seconds(0)) {}

int32_t EndlessOffersModel::RemainingUsages() const {
    return OfferZoneLimits::RemainingUsages(IZone.get());
}

int32_t EndlessOffersModel::UseLimit() const {
    // The list length is the divisor: a use limit of 12 over a chain of 4 offers reads as 3
    // cycles.
    return OfferZoneLimits::UseLimit(IZone.get(), OffersList.size());
}

bool EndlessOffersModel::IsUseLimitSpent() const {
    return OfferZoneLimits::IsUseLimitSpent(IZone.get());
}

bool EndlessOffersModel::SetModelData(
    std::shared_ptr<IMSInteractionZone> iZone,
    std::shared_ptr<const IMSEndlessOffersFeatureModel> featureModel) {
    IZone = std::move(iZone);
    OffersList.clear();
    // The null test comes first because HasPlan takes a reference; a null zone returns here
    // without a log line.
    if (!IZone || !HasPlan(*IZone, featureModel.get()))
        return false;
    std::optional<OfferParser::Offers> offers =
        OfferParser::GetOffersFromIZone(*IZone, *featureModel);
    if (!offers)
        return false;
    OffersList = std::move(*offers);
    RemainingInterval = static_cast<int32_t>(GetRemainingInterval(*IZone));
    // Needs OffersList already assigned above: with Max 10, Count 3 and 4 offers, the 7 uses left
    // make 2 cycles, the second one partial.
    RemainingCycles = CalculateRemainingUsages(*IZone);
    Progress = featureModel->Progress();
    return true;
}

bool EndlessOffersModel::UpdateModel(
    std::shared_ptr<IMSInteractionZone> newIZone,
    std::shared_ptr<const IMSEndlessOffersFeatureModel> featureModel) {
    if (!newIZone || !HasPlan(*newIZone, featureModel.get()))
        return false;
    // Read first: a plan that cannot be read leaves the chain as it was.
    std::optional<OfferParser::Offers> fresh =
        OfferParser::GetOffersFromIZone(*newIZone, *featureModel);
    if (!fresh)
        return false;
    // Must be read before ApplyOffers, which overwrites the states it is derived from. Redeeming
    // offer 1 of a longer chain gives the pair (1, 2); redeeming the last of four gives (3, -1).
    const int32_t previous = GetActiveOfferIndex();
    // Runs before ApplyOffers, so the new zone's uses are divided by the length the chain had
    // until now.
    CheckIfAvailabilityChanged(*newIZone);
    ApplyOffers(std::move(*fresh));
    const int32_t next = GetActiveOfferIndex();
    IZone = std::move(newIZone);
    Progress = featureModel->Progress();
    // Direct: the templates' redemption flow runs from here, and a fault in
    // it belongs to the caller's log line.
    OfferRedeemedEvent.InvokeDirect(previous, next);
    return true;
}

std::shared_ptr<OfferModel> EndlessOffersModel::GetCurrentOffer() const {
    const int32_t active = GetActiveOfferIndex();
    // The test against NO_ACTIVE_OFFERS keeps an offer whose own index is -1 from matching when
    // nothing is awaiting.
    for (const auto& offer : OffersList)
        if (offer && offer->ActionIndex == active && active != NO_ACTIVE_OFFERS)
            return offer;
    QuarloLogger::Error(
        "Endless Offers tried to get current offer, but no active offers were found.");
    return nullptr;
}

int32_t EndlessOffersModel::GetActiveOfferIndex() const {
    for (const auto& offer : OffersList)
        if (offer && offer->State == OfferState::Awaiting)
            return offer->ActionIndex;
    return NO_ACTIVE_OFFERS;
}

int64_t EndlessOffersModel::GetRemainingInterval(const IMSInteractionZone& iZone) const {
    // Truncated drops the fraction of the current second: with the limit at second 160 and the
    // clock at 100.9, the result is 60.
    return OfferZoneLimits::GetRemainingInterval(iZone, unixEpoch,
                                                 OfferZoneLimits::Elapsed::Truncated);
}

int32_t EndlessOffersModel::CalculateRemainingUsages(const IMSInteractionZone& iZone) const {
    return OfferZoneLimits::CalculateRemainingUsages(iZone, OffersList.size());
}

void EndlessOffersModel::CheckIfAvailabilityChanged(const IMSInteractionZone& newIZone) {
    OfferZoneLimits::FollowCycles(*this, CalculateRemainingUsages(newIZone));
}

bool EndlessOffersModel::UpdateOffers(const IMSInteractionZone& iZone,
                                      const IMSEndlessOffersFeatureModel& featureModel) {
    std::optional<OfferParser::Offers> fresh = OfferParser::GetOffersFromIZone(iZone, featureModel);
    if (!fresh)
        return false;
    // Unlike UpdateModel, this leaves the zone, cycles and progress alone and raises no event.
    ApplyOffers(std::move(*fresh));
    return true;
}

void EndlessOffersModel::ApplyOffers(std::vector<std::shared_ptr<OfferModel>> fresh) {
    // Three held offers and four fresh ones refresh positions 0 to 2 and append the fourth. Fresh
    // entries are dereferenced without a test because the parser gives up on the whole list rather
    // than return a null offer.
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (i >= OffersList.size())
            OffersList.push_back(std::move(fresh[i]));
        else if (OffersList[i])
            OffersList[i]->UpdateData(*fresh[i]);
        else
            OffersList[i] = std::move(fresh[i]);
    }
}
