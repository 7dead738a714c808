/*
 * Describes the content container, the font material and the popup view to the engine's type
 * registry, pairing a field name with a member pointer for each registered field.
 */
#include "offers/RegisterOffersTypes.h"

#include "engine/data/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "offers/IncrementalOffersContentContainerKeyedAssets.h"
#include "offers/IncrementalOffersFontMaterial.h"
#include "offers/IncrementalOffersView.h"

void RegisterOffersTypes(engine::Types& types) {
    using Container = IncrementalOffersContentContainerKeyedAssets;
    // The container registers through its base class, unlike the two below, which call types
    // directly.
    QuarloContentContainerBase::RegisterKind<Container>(types)
        .Field("incrementalOfferViewsAssetRef", &Container::incrementalOfferViewsAssetRef)
        .Field("offerViewAssetRef", &Container::offerViewAssetRef)
        .Field("defaultFontAssetAssetRef", &Container::defaultFontAssetAssetRef)
        .Field("defaultFontMaterialAssetRef", &Container::defaultFontMaterialAssetRef);
    types.Struct<IncrementalOffersFontMaterial>(IncrementalOffersFontMaterial::TypeName)
        .Field("material", &IncrementalOffersFontMaterial::material);
    // The names are plain strings that the compiler does not compare with the members, so renaming
    // a member leaves its registered name unchanged.
    types.Component<IncrementalOffersView>("IncrementalOffersView")
        .Field("headerImage", &IncrementalOffersView::headerImage)
        .Field("closeButtonImage", &IncrementalOffersView::closeButtonImage)
        .Field("backgroundImage", &IncrementalOffersView::backgroundImage)
        .Field("callToActionText", &IncrementalOffersView::callToActionText);
}
