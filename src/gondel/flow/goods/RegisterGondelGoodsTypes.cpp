/*
 * Describes the goods display's components and structs to the engine's type registry, tying a text
 * name to each listed member through a member pointer. The compiler checks the pointers but not
 * the texts, so renaming a member leaves its registered name as it was. A member without an entry,
 * such as the view handler's _waitingForGroups, is not part of the description.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#include "cardgame/players/PlayerDirector.h"
#include "cardgame/views/GoodsInventoryView.h"
#include "gondel/flow/endgame/GondelPostBalanceUpdateStep.h"
#include "gondel/flow/goods/GondelGoodsInventoryGameStep.h"
#include "gondel/flow/goods/GondelIGMITokenCometView.h"
#include "gondel/flow/goods/InGameGoodViewContainer.h"
#include "gondel/flow/goods/InGameGoodsCometManager.h"
#include "gondel/flow/goods/InGameGoodsViewHandler.h"
#include "gondel/flow/goods/InGameTokenParticlesByChallengeType.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "goods/views/QuarloGoodsListView.h"

// The mission tokens won during a match and their display above the bag.
void RegisterGondelGoodsTypes(engine::Types& types) {
    // The director tests this reference before each use: left unset, returned plays and boosters
    // are ignored, while placed cards still count by their art.
    types.Component<GondelAwardsDirector>("GondelAwardsDirector")
        .Field("_playerDirector", &GondelAwardsDirector::_playerDirector);
    // Described as a struct because InGameGoodsViewHandler holds it by value in its
    // _goodsPlacementData field.
    types.Struct<InGameGoodsPlacementData>("InGameGoodsPlacementData")
        .Field("MaxGoodsInRow", &InGameGoodsPlacementData::MaxGoodsInRow)
        .Field("MaxNumberOfRows", &InGameGoodsPlacementData::MaxNumberOfRows)
        .Field("TokenRepositionDuration", &InGameGoodsPlacementData::TokenRepositionDuration)
        .Field("XSpacing", &InGameGoodsPlacementData::XSpacing)
        .Field("YSpacing", &InGameGoodsPlacementData::YSpacing);
    // This is the value type of the ParticlesByChallengeType map registered next, so a change to
    // its fields changes what that table's entries hold.
    types.Struct<GoodParticles>("GoodParticles")
        .Field("InAnimationParticles", &GoodParticles::InAnimationParticles)
        .Field("CometAnimationParticles", &GoodParticles::CometAnimationParticles);
    // The name comes from TypeName instead of a second literal, so the class and its registration
    // cannot drift apart.
    types.Struct<InGameTokenParticlesByChallengeType>(InGameTokenParticlesByChallengeType::TypeName)
        .Field("ParticlesByChallengeType",
               &InGameTokenParticlesByChallengeType::ParticlesByChallengeType);
    using Handler = InGameGoodsViewHandler;
    // The groups, the queue and the loaded particle table are left out because InitializeBody and
    // AddGoodBody fill them at run time. _tokenEntryAudioClipName keeps its in-class default
    // unless another value is set.
    types.Component<Handler>("InGameGoodsViewHandler")
        .Field("_cometManager", &Handler::_cometManager)
        .Field("_goodContainerTemplate", &Handler::_goodContainerTemplate)
        .Field("_goodsParent", &Handler::_goodsParent)
        .Field("_particlesByChallengeTypeAssetReference",
               &Handler::_particlesByChallengeTypeAssetReference)
        .Field("_objectPlacementEventInvokeDelay", &Handler::_objectPlacementEventInvokeDelay)
        .Field("_tokenEntryAudioClipName", &Handler::_tokenEntryAudioClipName)
        .Field("_goodsPlacementData", &Handler::_goodsPlacementData);
    using Comets = InGameGoodsCometManager;
    // InGameGoodsViewHandler refers to this component through _cometManager and passes the same
    // one to both of its groups.
    types.Component<Comets>("InGameGoodsCometManager")
        .Field("_timeBetweenComets", &Comets::_timeBetweenComets)
        .Field("_delayBeforeOutAnimation", &Comets::_delayBeforeOutAnimation)
        .Field("_inventoryView", &Comets::_inventoryView)
        .Field("_backpackGoodsReceiveClipName", &Comets::_backpackGoodsReceiveClipName);
    using Token = InGameGoodViewContainer;
    // The one type here with a Method entry: UpdateCounterText is exposed by name too, so a search
    // for its C++ callers may not show every use.
    types.Component<Token>("InGameGoodViewContainer")
        .Field("_animator", &Token::_animator)
        .Field("_goodView", &Token::_goodView)
        .Field("_introParticlesParent", &Token::_introParticlesParent)
        .Field("_cometParticlesParent", &Token::_cometParticlesParent)
        .Field("_counterText", &Token::_counterText)
        .Field("_cometAudioClipName", &Token::_cometAudioClipName)
        .Method("UpdateCounterText", &Token::UpdateCounterText);
    using TokenComet = GondelIGMITokenCometView;
    // Member spellings are mixed here, some with an underscore or a capital and some without; each
    // text repeats its member exactly.
    types.Component<TokenComet>("GondelIGMITokenCometView")
        .Field("animDuration", &TokenComet::animDuration)
        .Field("scaleAmount", &TokenComet::scaleAmount)
        .Field("delayBeforeDestroy", &TokenComet::delayBeforeDestroy)
        .Field("CurveX", &TokenComet::CurveX)
        .Field("CurveY", &TokenComet::CurveY)
        .Field("CurveScale", &TokenComet::CurveScale)
        .Field("delayUntilCometStartMovement", &TokenComet::delayUntilCometStartMovement)
        .Field("goodCometHolder", &TokenComet::goodCometHolder)
        .Field("_curveXList", &TokenComet::_curveXList);
    types.Component<GondelGoodsInventoryGameStep>("GondelGoodsInventoryGameStep")
        .Field("_inventoryAssetRef", &GondelGoodsInventoryGameStep::_inventoryAssetRef);
    types.Component<GondelPostBalanceUpdateStep>("GondelPostBalanceUpdateStep");
}
