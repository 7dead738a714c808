#include "offers/IncrementalOffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "messaging/IMSInteractionZone.h"
#include "offers/IncrementalOffersOfferParser.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

using IncrementalOffers::OfferParser;

IncrementalOffer::IncrementalOffer() : unixEpoch(std::chrono::seconds(0)) {}

int32_t IncrementalOffer::RemainingUsages() const {
    if (!IZone || !IZone->UseLimit())
        return NO_USE_LIMIT_ERROR;
    return std::max(IZone->UseLimit()->Max() - IZone->UseLimit()->Count(), 0);
}

int32_t IncrementalOffer::UseLimit() const {
    if (!IZone || !IZone->UseLimit())
        return NO_USE_LIMIT_ERROR;
    if (OffersList.empty())
        return 0;
    return IZone->UseLimit()->Max() / static_cast<int32_t>(OffersList.size());
}

bool IncrementalOffer::IsUseLimitSpent() const {
    return IZone && IZone->UseLimit() && IZone->UseLimit()->Count() >= IZone->UseLimit()->Max();
}

bool IncrementalOffer::SetModelData(std::shared_ptr<IMSInteractionZone> iZone) {
    IZone = std::move(iZone);
    OffersList.clear();
    if (!IZone)
        return false;
    CurrentOfferStep = OfferParser::GetOptionalInt(*IZone, OfferParser::OPTIONAL_PARAM_KEY_STEP);
    std::optional<std::vector<Offer>> offers =
        OfferParser::GetOffersFromIZone(*IZone, CurrentOfferStep);
    if (!offers)
        return false;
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
    return const_cast<Offer*>(std::as_const(*this).GetCurrentOffer());
}

const Offer* IncrementalOffer::GetCurrentOffer() const {
    if (CurrentOfferStep < 0 || CurrentOfferStep >= static_cast<int32_t>(OffersList.size()))
        return nullptr;
    return &OffersList[static_cast<std::size_t>(CurrentOfferStep)];
}

int64_t IncrementalOffer::GetRemainingInterval(const IMSInteractionZone& iZone) const {
    if (!iZone.ViewLimit()) {
        QuarloLogger::Warn("FBB Error - provided iZone " + iZone.Id() +
                           " has no view limit configured!");
        return NO_TIME_LIMIT_ERROR;
    }
    const std::chrono::duration<double> elapsed = engine::Clock::NowUtc() - unixEpoch;
    return iZone.ViewLimit()->Expires() - static_cast<int64_t>(std::nearbyint(elapsed.count()));
}

int32_t IncrementalOffer::CalculateRemainingUsages(const IMSInteractionZone& iZone) const {
    if (!iZone.UseLimit()) {
        QuarloLogger::Warn("FBB Error - iZone " + iZone.Id() + " has no use limit configured!");
        return NO_USE_LIMIT_ERROR;
    }
    // A ladder without steps has no cycle to run.
    if (OffersList.empty())
        return 0;
    // More uses than allowed leave none: never a negative count, which would
    // read as "no use limit".
    const float left =
        static_cast<float>(std::max(iZone.UseLimit()->Max() - iZone.UseLimit()->Count(), 0));
    return static_cast<int32_t>(std::ceil(left / static_cast<float>(OffersList.size())));
}

void IncrementalOffer::CheckIfAvailabilityChanged(const IMSInteractionZone& newIZone) {
    const int32_t cycles = CalculateRemainingUsages(newIZone);
    if (cycles == RemainingCycles)
        return;
    // Raised before it is stored: a subscriber still reads the old count.
    OnFullOffersCycleCompleted.InvokeDirect(cycles);
    RemainingCycles = cycles;
}

void IncrementalOffer::UpdateAllOffers(const IMSInteractionZone& iZone) {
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
