/*
 * Turns the stages of a feature plan into the list of offers the model holds, all or nothing. The
 * statuses are first checked and gathered into a map, then each stage is paired with its zone
 * action, given a state and built into an offer. A bad status, a repeated action index or a
 * missing action gives up the whole plan, so callers can keep or drop a chain as a unit. An
 * unknown action id is milder: it is logged and the offer stays in the chain.
 */
#include "offers/EndlessOffersOfferParser.h"

#include <string>

#include "messaging/IMSAction.h"
#include "messaging/IMSEndlessOffersFeatureModel.h"
#include "messaging/IMSInteractionZone.h"
#include "offers/OfferModel.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/PurchasingUtilities.h"

namespace EndlessOffers {

std::optional<OfferParser::Offers> OfferParser::GetOffersFromIZone(
    const IMSInteractionZone& iZone, const IMSEndlessOffersFeatureModel& featureModel) {
    const auto& stages = featureModel.Tiers().Stages;
    const auto& actions = iZone.ActionsList();
    // A zone without an action list counts as 0 actions, so any stage then fails the range check
    // below and the read gives none. A plan without stages still succeeds, with an empty list.
    const int32_t actionCount = actions ? static_cast<int32_t>(actions->size()) : 0;
    // One past the last valid action index stands for no open stage; the first Open stage replaces
    // it.
    int32_t activeOfferIndex = actionCount;
    for (const auto& stage : stages) {
        if (stage.Status() == IMSFeatureTierStageStatus::Open) {
            activeOfferIndex = stage.ActionIndex();
            break;
        }
    }
    // Checked before any offer is built. For three stages on actions 0, 1 and 2 with statuses 'A',
    // 'O' and 'L', the map sends 0 to Claimed, 1 to Awaiting and 2 to Locked, and the offers come
    // out in that order.
    std::optional<StageStates> knownOfferStates = GetStageStatusesDictionary(featureModel);
    if (!knownOfferStates)
        return std::nullopt;
    Offers offers;
    int32_t position = 0;
    for (const auto& stage : stages) {
        const int32_t index = stage.ActionIndex();
        // The range test keeps a negative or too large index from the plan out of the vector
        // access; the null it yields makes ParseOffer log the error.
        const IMSAction* action = index >= 0 && index < actionCount
                                      ? (*actions)[static_cast<std::size_t>(index)].get()
                                      : nullptr;
        const OfferState state =
            GetInferredOfferState(position, activeOfferIndex, *knownOfferStates);
        std::shared_ptr<OfferModel> offer = ParseOffer(state, position, action);
        // A stage without its action cannot be offered, and the chain's
        // positions would no longer name the zone's actions.
        if (!offer)
            return std::nullopt;
        offers.push_back(std::move(offer));
        ++position;
    }
    return offers;
}

std::optional<OfferParser::StageStates> OfferParser::GetStageStatusesDictionary(
    const IMSBaseFeatureModel& featureModel) {
    StageStates states;
    for (const auto& stage : featureModel.Tiers().Stages) {
        const std::optional<OfferState> state = GetIMSFeatureTierStateAsOfferState(stage.Status());
        if (!state) {
            QuarloLogger::Error("Endless Offers cannot read the status '" +
                                std::string(1, static_cast<char>(stage.Status())) +
                                "' of the stage at action index " +
                                std::to_string(stage.ActionIndex()) +
                                ": only 'A', 'L' and 'O' are offer states.");
            return std::nullopt;
        }
        // emplace does not overwrite an existing key, so a false second means an earlier stage
        // already claimed this action index.
        if (!states.emplace(stage.ActionIndex(), *state).second) {
            QuarloLogger::Error("Endless Offers found two stages naming action index " +
                                std::to_string(stage.ActionIndex()) + ".");
            return std::nullopt;
        }
    }
    return states;
}

OfferState OfferParser::GetInferredOfferState(int32_t actionIndex, int32_t activeOfferIndex,
                                              const StageStates& knownOfferStates) {
    // A status the plan states wins over the active index; the guess below serves just an index
    // that no stage names.
    if (const auto found = knownOfferStates.find(actionIndex); found != knownOfferStates.end())
        return found->second;
    return actionIndex == activeOfferIndex ? OfferState::Awaiting : OfferState::Locked;
}

std::shared_ptr<OfferModel> OfferParser::ParseOffer(OfferState state, int32_t actionIndex,
                                                    const IMSAction* imsAction) {
    if (imsAction == nullptr) {
        QuarloLogger::ErrorFormat(
            "Endless Offers could not parse null ims action at iZone action index {0}",
            actionIndex);
        return nullptr;
    }
    // Stays empty for an action without a value, so the offer is still made but carries no package
    // id.
    std::optional<std::string> packageId;
    if (const auto value = imsAction->Value())
        packageId = value->Value();
    return std::make_shared<OfferModel>(
        state, GetOfferType(imsAction->Id()), actionIndex,
        PurchasingUtilities::ParsePODynamicContent(imsAction->DynamicContent().get()),
        std::move(packageId));
}

std::optional<OfferState> OfferParser::GetIMSFeatureTierStateAsOfferState(
    IMSFeatureTierStageStatus tierStageStatus) {
    switch (tierStageStatus) {
        case IMSFeatureTierStageStatus::Awarded:
            return OfferState::Claimed;
        case IMSFeatureTierStageStatus::Locked:
            return OfferState::Locked;
        case IMSFeatureTierStageStatus::Open:
            return OfferState::Awaiting;
        // An unknown status gives no state, which GetStageStatusesDictionary turns into a refusal
        // of the whole plan.
        default:
            return std::nullopt;
    }
}

OfferType OfferParser::GetOfferType(int32_t actionId) {
    switch (actionId) {
        case 2:
            return OfferType::Purchase;
        case 90:
            return OfferType::Exchange;
        case 26:
            return OfferType::Video;
        case 18:
        case 36:
            return OfferType::Bonus;
        default:
            QuarloLogger::ErrorFormat(
                "Endless Offers cannot parse action Id {0} into an offer type enum.", actionId);
            // The fallback has visible effects: the controller redeems such an offer as a
            // purchase, and the placeholder strip labels it with a price instead of "FREE" while
            // it is awaiting.
            return OfferType::Purchase;
    }
}

}  // namespace EndlessOffers
