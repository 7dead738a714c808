#pragma once

#include <filesystem>
#include <memory>

#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "platform/logging/QuarloLogger.h"

namespace bench {

// The start of a benchmark on the shipped game assets: quiet logs, the
// engine's, the framework's and the game's types registered, a manual clock
// on the world (returned, for stepping), and the shipped catalogue read.
inline engine::ManualClock& StartGondelWorld(engine::World& world) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Warn);
    engine::RegisterEngineTypes(engine::Types::Global());
    RegisterCardgameTypes(engine::Types::Global());
    RegisterGondelTypes(engine::Types::Global());
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& manual = *clock;
    world.SetClockSource(std::move(clock));
    engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    engine::Assets::ReadCatalog();
    return manual;
}

}  // namespace bench
