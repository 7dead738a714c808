/*
 * Swaps a play button's background to match the unique level's difficulty, loading the art
 * asynchronously. Apply compares the model with the difficulty and object it kept from earlier
 * runs, then leaves them, removes the background or replaces it. Because loading suspends the
 * coroutine, state read before the wait may be outdated after it.
 */
#include "gondel/lobby/pregame/PlayButtonUniqueLevelLook.h"

#include <memory>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/endgame/UniqueLevelModel.h"
#include "gondel/flow/endgame/UniqueLevelsLocation.h"
#include "platform/logging/QuarloLogger.h"

PlayButtonUniqueLevelLook::PlayButtonUniqueLevelLook(std::string ownerName, bool missingArtIsError)
    : m_ownerName(std::move(ownerName)), m_missingArtIsError(missingArtIsError) {}

engine::Task<void> PlayButtonUniqueLevelLook::Apply(engine::Ref<engine::GameObject> holder) {
    UniqueLevelController& levels = UniqueLevelController::Instance();
    const std::shared_ptr<const UniqueLevelModel> model = levels.GetUniqueLevelModel();
    if (model == nullptr)
        co_return;
    // Both conditions are needed: a matching difficulty without a background, as after missing
    // art, must go on and try the load again.
    if (HasBackground() && _uniqueLevelDifficulty == model->Level)
        co_return;
    if (model->Level == UniqueLevels::NORMAL) {
        QuarloLogger::Info(m_ownerName + " - No unique level set, setting play button to default");
        if (engine::GameObject* old = _uniqueLevelObj.Get()) {
            engine::Destroy(old);
            _uniqueLevelObj = {};
        } else {
            // Only a difficulty shown without its background is a fault; a
            // button already at NORMAL has the default look it should.
            QuarloLogger::Log("failed to find matching unique level background",
                              _uniqueLevelDifficulty != UniqueLevels::NORMAL ? LoggingLevel::Error
                                                                             : LoggingLevel::Info);
        }
        _uniqueLevelDifficulty = UniqueLevels::NORMAL;
        co_return;
    }
    // Recorded before the load, so that if no art arrives, a later return to NORMAL can tell that
    // a difficulty was due and log the missing background as an error.
    _uniqueLevelDifficulty = model->Level;
    const std::string level(UniqueLevelsName(model->Level));
    const std::shared_ptr<engine::Template> art =
        co_await levels.GetUniqueLevelTemplate(UniqueLevelsLocation::PlayButton);
    if (art == nullptr) {
        QuarloLogger::Log(
            "{0} - No matching play button was found for unique level: {1}, setting default play "
            "button",
            m_missingArtIsError ? LoggingLevel::Error : LoggingLevel::Info, m_ownerName, level);
        co_return;
    }
    // Looked up only after the wait, since another Apply may have placed a background meanwhile;
    // this one replaces it instead of stacking a second.
    if (engine::GameObject* old = _uniqueLevelObj.Get())
        engine::Destroy(old);
    QuarloLogger::Log("{0} - unique level detected: {1}, setting play button.", LoggingLevel::Info,
                      m_ownerName, level);
    _uniqueLevelObj = {};
    // Without its holder the background would land at the scene's root.
    if (engine::GameObject* parent = holder.Get())
        _uniqueLevelObj = art->Instantiate(&parent->Transform());
    // Set again because an overlapping Apply may have changed it during the load; the level has to
    // match the background just placed.
    _uniqueLevelDifficulty = model->Level;
}
