/*
 * Teaches the engine's type registry to read the contract's enum, structs, container kind and
 * component from data files. The container kind goes through RegisterKind, which records its cast
 * to the base besides its fields; the GameAdapter setter relies on that record when it turns each
 * listed document into a container.
 */
#include "platform/contract/RegisterContractTypes.h"

#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/data/Types.h"
#include "platform/contract/GameAdapter.h"
#include "platform/contract/Haptic.h"
#include "platform/contract/HapticPattern.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/contract/SharedContentContainer.h"

void RegisterContractTypes(engine::Types& types) {
    // Data files spell these strings, so a string must stay as it is even when its enumerator is
    // renamed in code.
    types.Enum<QuarloPopupAddMode>(
        "QuarloPopupAddMode",
        {{"AddToQueueStart", QuarloPopupAddMode::AddToQueueStart},
         {"AddToQueueEnd", QuarloPopupAddMode::AddToQueueEnd},
         {"ShowImmediatelyAndRemoveOther", QuarloPopupAddMode::ShowImmediatelyAndRemoveOther},
         {"ShowImmediatelyAndKeepOther", QuarloPopupAddMode::ShowImmediatelyAndKeepOther},
         {"ShowImmediatelyAndCloseAllOthers", QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers},
         {"ShowImmediatelyOverCurrent", QuarloPopupAddMode::ShowImmediatelyOverCurrent},
         {"DontShow", QuarloPopupAddMode::DontShow}});

    types.Struct<Haptic>("Haptic")
        .Field("amplitude", &Haptic::amplitude)
        .Field("time", &Haptic::time)
        .Field("frequency", &Haptic::frequency);
    types.Struct<HapticPattern>("HapticPattern").Field("haptics", &HapticPattern::haptics);

    // The four fields are private; their member pointers can be formed here because the class
    // names this function a friend.
    QuarloContentContainerBase::RegisterKind<SharedContentContainer>(types)
        .Field("avatarView", &SharedContentContainer::avatarView)
        .Field("goodView", &SharedContentContainer::goodView)
        .Field("popupWrapper", &SharedContentContainer::popupWrapper)
        .Field("overlayWrapper", &SharedContentContainer::overlayWrapper);

    // The list is authored whole, as data assets; each becomes the container
    // its document holds (a document of no container kind stays a null
    // entry, which GetContentContainer passes over).
    using DataAssets = std::vector<std::shared_ptr<engine::DataAsset>>;
    // The getter does not report what the adapter holds: it gives an empty list, so writing back a
    // value read from here would clear the containers.
    types.Component<GameAdapter>("GameAdapter")
        .Property(
            "contentContainers", [](const GameAdapter&) { return DataAssets(); },
            [](GameAdapter& adapter, DataAssets assets) {
                GameAdapter::ContentContainers containers;
                containers.reserve(assets.size());
                // Positions are kept: three assets with a null second one give three entries, the
                // middle one null.
                for (const auto& asset : assets)
                    containers.push_back(asset ? QuarloContentContainerBase::FromDataAsset(*asset)
                                               : nullptr);
                adapter.SetContentContainers(std::move(containers));
            });
}
