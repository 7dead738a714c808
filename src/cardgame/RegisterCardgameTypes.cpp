/*
 * Tells the engine's type registry which cardgame types can be built from data and which of their
 * members the data may set. The strings are the names that templates and data assets use, so
 * renaming one here means changing that data too. Plain records go in as structs, scene services
 * as components.
 */
#include "cardgame/RegisterCardgameTypes.h"

#include <utility>

#include "cardgame/AssetsService.h"
#include "cardgame/AwardsDirector.h"
#include "cardgame/CardModel.h"
#include "cardgame/CoreGameCardDeckContentManager.h"
#include "cardgame/GameAssetsProvider.h"
#include "cardgame/GameStep.h"
#include "cardgame/GameStepsDirector.h"
#include "cardgame/HintController.h"
#include "cardgame/MockConfiguration.h"
#include "cardgame/ServiceProvider.h"
#include "cardgame/TaskService.h"
#include "cardgame/TimerService.h"
#include "engine/assets/Sprite.h"
#include "engine/data/Types.h"

void RegisterCardgameTypes(engine::Types& types) {
    // This name is also the type that a settings asset has to state.
    types.Struct<MockConfiguration>("MockConfiguration")
        .Field("UseMockSocket", &MockConfiguration::UseMockSocket);
    // Only these four members are open to data.
    types.Struct<CardModel>("CardModel")
        .Field("Description", &CardModel::Description)
        .Field("Name", &CardModel::Name)
        .Field("NumericValue", &CardModel::NumericValue)
        .Field("SpriteFront", &CardModel::SpriteFront);
    types.Struct<CoreGameCardDeckContentManager>("CoreGameCardDeckContentManager")
        .Field("Cards", &CoreGameCardDeckContentManager::Cards);

    // The services keep their state at run time only; a copy starts afresh.
    types.Component<TaskService>("TaskService");
    types.Component<TimerService>("TimerService");
    types.Component<GameStepsDirector>("GameStepsDirector");
    types.Component<GameStep>("GameStep");
    types.Component<HintController>("HintController");
    types.Component<AwardsDirector>("AwardsDirector");
    // The game's asset table is authored as a data asset of its own kind,
    // which this framework cannot name: the field reads it as the base.
    types.Codec<GameAssetsProvider::AssetField>("GameAssetsProvider.AssetField",
                                                &GameAssetsProvider::ReadAssetField);
    // The component holds the provider itself, while the codec above is registered for AssetField,
    // so the property wraps the provider on reading and unwraps it on writing.
    types.Component<AssetsService>("AssetsService")
        .Property(
            "_gameAssetsProvider",
            [](const AssetsService& service) {
                // Copying the pointer shares the provider with the service and does not duplicate
                // the asset table.
                return GameAssetsProvider::AssetField{service._gameAssetsProvider};
            },
            [](AssetsService& service, GameAssetsProvider::AssetField field) {
                // The field is passed by value, so its pointer can be moved into the service.
                service._gameAssetsProvider = std::move(field.provider);
            });
    // The provider's links to the other services and to the settings are filled from the template;
    // the component adds no defaults here.
    types.Component<ServiceProvider>("ServiceProvider")
        .Field("TaskService", &ServiceProvider::TaskService)
        .Field("AssetsService", &ServiceProvider::AssetsService)
        .Field("TimerService", &ServiceProvider::TimerService)
        .Field("MockConfiguration", &ServiceProvider::MockConfiguration);
}
