#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/endgame/UniqueLevelModel.h"
#include "gondel/flow/endgame/UniqueLevelsLocation.h"

class QuarloRestClient;
struct LobbyTableModel;

namespace engine {
class Sprite;
class Template;
}  // namespace engine

// The unique level of the table the player may enter next: asks the game
// server for it ("getLevelData", host "Game"), keeps the answer as the model
// and tells listeners when it changed. The table boot reads the entry cost
// from it, the screens dress themselves in the difficulty's art.
//
//   UniqueLevelController& levels = UniqueLevelController::Instance();
//   levels.Init();                                    // once signed in
//   if (levels.IsDifficultyActive())
//       auto art = co_await levels.GetUniqueLevelTemplate(UniqueLevelsLocation::QuitPopup);
//
// One per world (made on first use, forgotten with the world). Only the
// answer to the latest request may replace the model, so an older table's
// entry cost never overwrites the current one. Main thread only.
class UniqueLevelController {
public:
    static constexpr const char* SERVER_NAME = "Game";
    static constexpr const char* LEVEL_DATA_COMMAND = "getLevelData";
    static constexpr const char* LEVEL_DATA_PREFIX = "game/levels";
    static constexpr const char* REQUEST_FAILED_LINE =
        "unique level rest request: getLevelData failed.";
    static constexpr const char* MODEL_UPDATE_LINE =
        "UniqueLevelController Updating unique level model: ";

    static UniqueLevelController& Instance();

    UniqueLevelController();
    virtual ~UniqueLevelController();
    UniqueLevelController(const UniqueLevelController&) = delete;
    UniqueLevelController& operator=(const UniqueLevelController&) = delete;

    // Points the REST client at the "Game" host, then updates the model at
    // once when the lobby data is parsed, else once it is (one update only).
    void Init();
    // Asks for the level of GetTableID() unless the model already answers
    // for that table and the player's level (then an Info line); the request
    // is not awaited. Nothing without a table.
    void UpdateModel();
    // The request for tableID and, on an accepted answer, the new model and
    // OnModelUpdated. A failure (Error line) or an answer without "mpr" or
    // "strs" (Warn line) keeps the old model; so does an answer that a newer
    // request overtook (Debug line naming its table).
    engine::Task<void> GetTableData(int32_t tableID);
    // The highest table the player may enter, special tables left out; null
    // when there is none.
    virtual std::shared_ptr<LobbyTableModel> GetTableID();

    // A model exists and its level is not NORMAL.
    bool IsDifficultyActive() const;
    // The art of the model's difficulty at location, under the key
    // "{location}_{level}" (QuitPopup_HARD), released in the catalogue as
    // soon as it is loaded; null with no model, at NORMAL, or when the
    // catalogue has no such art.
    engine::Task<std::shared_ptr<engine::Template>> GetUniqueLevelTemplate(
        UniqueLevelsLocation location);
    engine::Task<std::shared_ptr<engine::Sprite>> GetUniqueLevelSprite(
        UniqueLevelsLocation location);

    // The Info line with the model, then OnModelUpdated.
    void InvokeOnModelUpdate();

    // The current model, or null before the first accepted answer. Holders
    // keep the model they read when a newer one replaces it.
    const std::shared_ptr<const UniqueLevelModel>& GetUniqueLevelModel() const { return m_model; }
    void SetUniqueLevelModel(std::shared_ptr<const UniqueLevelModel> model) {
        m_model = std::move(model);
    }

    // Raised after each new model.
    engine::Event<> OnModelUpdated;

    // The table last asked for, and the player's level minus one then.
    std::shared_ptr<LobbyTableModel> lastTableModelLoaded;
    int32_t lastTotalGamesWon = 0;

private:
    template <typename T>
    engine::Task<std::shared_ptr<T>> LoadArt(UniqueLevelsLocation location);
    // The model read from a getLevelData answer; null without "mpr" or "strs".
    static std::shared_ptr<UniqueLevelModel> ParseModel(const engine::Json& data);

    std::unique_ptr<QuarloRestClient> uniqueLevelRestClient;
    std::shared_ptr<const UniqueLevelModel> m_model;
    // Counts the requests sent, so that an answer knows whether it is the latest.
    uint64_t m_requestCount = 0;
    engine::ScopedSubscription m_lobbyDataWait;
};
