/*
 * Tells an engine type registry how the battle pass content container and the two lookup tables of
 * its views are named and laid out, pairing each text name with the C++ member or template
 * instance it stands for.
 */
#include "battlepass/RegisterBattlePassTypes.h"

#include <cstdint>
#include <string>

#include "battlepass/content/BattlePassContentContainer.h"
#include "battlepass/content/KeyValuePairsSerializedDictionary.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/data/Types.h"

// Everything goes into the caller's registry; the function keeps no state of its own and returns
// nothing.
void RegisterBattlePassTypes(engine::Types& types) {
    using Container = BattlePassContentContainer;
    using Member = Container::TemplatePtr Container::*;
    // A pointer to an inherited member has the type of the class that declares it, so each one is
    // cast to Member, a pointer into the container itself. For example,
    // &BattlePassContentTemplates::activatePopup becomes a TemplatePtr Container::*. The compiler
    // checks the member but not the text beside it: a misspelled name still builds, so keep odd
    // spellings such as "_bonusBankClaimPoup" when renaming members.
    QuarloContentContainerBase::RegisterKind<Container>(types)
        .Field("_battlePassPopupView",
               static_cast<Member>(&BattlePassContentTemplates::battlePassPopupView))
        .Field("_passEndedPopup", static_cast<Member>(&BattlePassContentTemplates::passEndedPopup))
        .Field("_activatePopup", static_cast<Member>(&BattlePassContentTemplates::activatePopup))
        .Field("_purchaseSuccessfulPopup",
               static_cast<Member>(&BattlePassContentTemplates::purchaseSuccessfulPopup))
        .Field("_thankYouPopupRefPopup",
               static_cast<Member>(&BattlePassContentTemplates::thankYouPopupRefPopup))
        .Field("_completedPopup", static_cast<Member>(&BattlePassContentTemplates::completedPopup))
        .Field("_rewardsPopup", static_cast<Member>(&BattlePassContentTemplates::rewardsPopup))
        .Field("_howToPlayPopup", static_cast<Member>(&BattlePassContentTemplates::howToPlayPopup))
        .Field("_bonusBankClaimPoup",
               static_cast<Member>(&BattlePassContentTemplates::bonusBankClaimPoup))
        .Field("_passEndedRewardsPopup",
               static_cast<Member>(&BattlePassContentTemplates::passEndedRewardsPopup))
        .Field("_overlayWrapper", static_cast<Member>(&BattlePassContentTemplates::overlayWrapper));

    // The lookup tables of the pass views: a state text to an animator
    // trigger, a number of goods to the holder sized for them.
    KeyValuePairsSerializedDictionary<std::string, std::string>::Register(
        types, "KeyValuePairsSerializedDictionary<String,String>");
    // The type name is written by hand, with Int32 for int32_t and no mention of the Ref, so
    // changing a template argument does not update it.
    KeyValuePairsSerializedDictionary<int32_t, engine::Ref<engine::RectTransform>>::Register(
        types, "KeyValuePairsSerializedDictionary<Int32,RectTransform>");
}
