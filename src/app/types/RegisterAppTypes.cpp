/*
 * Fills the global type registry by calling the registration function of each module in turn, then
 * connects the seats' avatar images to the lobby's avatar view. The calls share one registry, and
 * some have a fixed place: the messaging handlers come before start-up runs, and the lobby's
 * mission views come after the views and tabs they build on. The avatar hook is set here because
 * this code links both sides of it.
 */
#include "app/types/RegisterAppTypes.h"

#include "album/RegisterAlbumTypes.h"
#include "album/views/RegisterAlbumViewTypes.h"
#include "battlepass/RegisterBattlePassTypes.h"
#include "battlepass/views/RegisterBattlePassViewTypes.h"
#include "cardgame/players/PlayerView.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "cardgame/views/RegisterCardgameViewTypes.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/RegisterCraftingViewTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/data/Types.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "lobby/manager/RegisterLobbyManagerTypes.h"
#include "lobby/missions/RegisterLobbyMissionsTypes.h"
#include "lobby/tabs/RegisterLobbyTabsTypes.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "messaging/handlers/RegisterMessagingHandlerTypes.h"
#include "messaging/platform/RegisterMessagingTypes.h"
#include "messaging/views/RegisterMessagingViewTypes.h"
#include "missions/RegisterMissionsGoodKinds.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "offers/views/RegisterOffersViewTypes.h"
#include "platform/contract/RegisterContractTypes.h"
#include "platform/popups/RegisterPlatformPopupTypes.h"
#include "platform/startup/RegisterStartupTypes.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "purchasing/views/RegisterPurchasingViewTypes.h"
#include "race/RegisterRaceTypes.h"
#include "race/views/RegisterRaceViewTypes.h"
#include "ui/RegisterUiBaseTypes.h"

void RegisterAppTypes() {
    // One registry is passed down the whole list, so a new module needs both its include above and
    // its call below before its types can be found there.
    engine::Types& types = engine::Types::Global();
    engine::RegisterEngineTypes(types);
    RegisterWidgetTypes(types);
    RegisterContractTypes(types);
    RegisterGoodsViewTypes(types);
    RegisterLobbyViewTypes(types);
    RegisterUiBaseTypes(types);
    RegisterMessagingTypes(types);
    // Before the start-up state "ImsSetup" runs the controller's Initialize.
    RegisterMessagingHandlerTypes(types);
    RegisterStartupTypes(types);
    RegisterCardgameTypes(types);
    RegisterCardgameViewTypes(types);
    RegisterGondelTypes(types);
    // Takes no registry, unlike its neighbours: good kinds are not entered in the type registry
    // passed around here.
    RegisterMissionsGoodKinds();
    RegisterMissionsViewTypes(types);
    RegisterOffersViewTypes(types);
    RegisterCraftingTypes(types);
    RegisterCraftingViewTypes(types);
    RegisterBattlePassTypes(types);
    RegisterBattlePassViewTypes(types);
    RegisterRaceViewTypes(types);
    RegisterRaceTypes(types);
    RegisterLobbyManagerTypes(types);
    RegisterGondelLobbyTypes(types);
    RegisterLobbyTabsTypes(types);
    // The lobby's mission views, over the missions views and the tabs.
    RegisterLobbyMissionsTypes(types);
    RegisterPurchasingViewTypes(types);
    RegisterMessagingViewTypes(types);
    RegisterPlatformPopupTypes(types);
    RegisterAlbumTypes(types);
    RegisterAlbumViewTypes(types);
    // The seats' avatar images are the lobby's avatar views, which the match
    // framework does not link.
    PlayerView::SetAvatarHook([](engine::Component& avatarView, const std::string& id) {
        // The pointer form of dynamic_cast gives null for a view of another class, so such a view
        // is left as it is and nothing is thrown. The lambda captures nothing, so the hook depends
        // on no object's lifetime.
        if (auto* flat = dynamic_cast<FlatAvatarView*>(&avatarView))
            flat->UpdateView(id);
    });
}
