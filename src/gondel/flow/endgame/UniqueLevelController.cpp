/*
 * Fetches the level of the highest available table, parses the answer into a model and loads art
 * that matches the model's difficulty. Init prepares the REST client and reaches UpdateModel
 * either directly or through the lobby-data event; UpdateModel decides whether to ask, and
 * GetTableData sends the request and swaps the model in. A running request number ties each answer
 * to its request across the await. Art loading and the difficulty check only read the current
 * model.
 */
#include "gondel/flow/endgame/UniqueLevelController.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/assets/AssetStatus.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/model/LobbyTablesController.h"
#include "platform/common/LenientJson.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloPlatformUserModel.h"

UniqueLevelController& UniqueLevelController::Instance() {
    return engine::WorldScoped<UniqueLevelController>::GetOrCreate();
}

// Constructor and destructor are defined here because the header only forward-declares
// QuarloRestClient, and destroying the unique_ptr needs the complete type.
UniqueLevelController::UniqueLevelController() = default;
UniqueLevelController::~UniqueLevelController() = default;

void UniqueLevelController::Init() {
    const std::optional<std::string> host = QO::C().Env().GetServerHost(SERVER_NAME);
    // Kept once made: a new client would cancel the requests in flight.
    if (uniqueLevelRestClient)
        uniqueLevelRestClient->SetURL(host);
    else
        uniqueLevelRestClient = std::make_unique<QuarloRestClient>(host);

    LobbyTablesController* tables = LobbyTablesController::Instance();
    if (tables == nullptr)
        return;
    if (tables->LobbyModel() != nullptr) {
        UpdateModel();
        return;
    }
    // Assigning to the member replaces an earlier wait, so calling Init again before the data
    // arrives does not add a second update.
    m_lobbyDataWait = tables->OnLobbyDataParsed().AddScoped([this] { UpdateModel(); });
}

void UniqueLevelController::UpdateModel() {
    // A one-shot wait for the lobby data.
    m_lobbyDataWait.Reset();
    const std::shared_ptr<LobbyTableModel> table = GetTableID();
    const QuarloPlatformUserModel* user = QO::M().User();
    if (table == nullptr || user == nullptr)
        return;
    // A user at level 12 gives 11. At level 1 the result is 0, equal to the field's initial value,
    // but the first call still goes through because lastTableModelLoaded is null.
    const int32_t totalGamesWon = user->GetLevel() - 1;
    // Requiring a model lets a repeat call for the same table and level ask again while no answer
    // has been accepted yet.
    if (m_model != nullptr && lastTableModelLoaded != nullptr &&
        lastTableModelLoaded->TableId == table->TableId && lastTotalGamesWon == totalGamesWon) {
        QuarloLogger::Info("UniqueLevelController - Skipped updating Table data), LobbyTableId: " +
                           std::to_string(table->TableId) + ", lastTableModelLoaded: " +
                           std::to_string(lastTableModelLoaded->TableId) +
                           ", lastTotalGamesWon: " + std::to_string(lastTotalGamesWon) +
                           ", totalGamesWon: " + std::to_string(totalGamesWon));
        return;
    }
    // Both values are recorded before the answer arrives, so the next call compares against the
    // latest table asked for.
    lastTotalGamesWon = totalGamesWon;
    lastTableModelLoaded = table;
    engine::Forget(GetTableData(table->TableId), "UniqueLevelController.GetTableData");
}

engine::Task<void> UniqueLevelController::GetTableData(int32_t tableID) {
    // The number is kept in the coroutine across the await. If table 5 gets number 1 and table 6
    // gets 2 before the first answer arrives, table 5's answer finds the count at 2 and is
    // dropped.
    const uint64_t request = ++m_requestCount;
    if (!uniqueLevelRestClient) {
        QuarloLogger::Error(REQUEST_FAILED_LINE);
        co_return;
    }
    engine::Json body = engine::Json::object();
    body["tId"] = tableID;
    const Response response = co_await uniqueLevelRestClient->SendRequest(
        LEVEL_DATA_COMMAND, std::move(body), {}, true, LEVEL_DATA_PREFIX);
    // Checked before success, so an overtaken request that failed leaves only the Debug line and
    // no Error line.
    if (request != m_requestCount) {
        QuarloLogger::Debug("UniqueLevelController dropped the getLevelData answer of table " +
                            std::to_string(tableID) + ": a newer request was sent after it.");
        co_return;
    }
    if (!response.Success() || response.JsonNode() == nullptr) {
        QuarloLogger::Error(REQUEST_FAILED_LINE);
        co_return;
    }
    std::shared_ptr<UniqueLevelModel> model = ParseModel(*response.JsonNode());
    if (model == nullptr) {
        QuarloLogger::Warn(
            "UniqueLevelController kept its model: the getLevelData answer of table " +
            std::to_string(tableID) + " lacks \"mpr\" or \"strs\".");
        co_return;
    }
    // The model is stored before the event is raised, so listeners that call GetUniqueLevelModel
    // already get the new one.
    m_model = std::move(model);
    InvokeOnModelUpdate();
}

std::shared_ptr<UniqueLevelModel> UniqueLevelController::ParseModel(const engine::Json& data) {
    const std::optional<int32_t> multiplier = LenientJson::Int32(LenientJson::Member(&data, "mpr"));
    const std::optional<int32_t> stars = LenientJson::Int32(LenientJson::Member(&data, "strs"));
    if (!multiplier || !stars)
        return nullptr;
    auto model = std::make_shared<UniqueLevelModel>();
    model->Multiplier = *multiplier;
    model->Stars = *stars;
    // Only the first letter counts, in either case: "hard" gives 'H', code 72, hence HARD. An
    // unknown letter such as 'X' gives NORMAL, and a missing or empty text leaves the model's
    // default, also NORMAL. The cast to unsigned char is needed because toupper is undefined for
    // negative values other than EOF.
    const std::optional<std::string> level = LenientJson::Text(&data, "lvl");
    if (level && !level->empty()) {
        const auto letter =
            static_cast<char>(std::toupper(static_cast<unsigned char>(level->front())));
        model->Level = UniqueLevelsFromCode(letter).value_or(UniqueLevels::NORMAL);
    }
    // A missing, non-array or empty "bgl" does not reject the answer; the buy-in list just stays
    // empty.
    const engine::Json* goods = LenientJson::Member(&data, "bgl");
    if (goods != nullptr && goods->is_array() && !goods->empty())
        model->BuyInQuarloGoodsList = QuarloGoodsJsonParser::ParseGoodsList(*goods);
    return model;
}

std::shared_ptr<LobbyTableModel> UniqueLevelController::GetTableID() {
    LobbyTablesController* tables = LobbyTablesController::Instance();
    return tables != nullptr ? tables->GetHighestAvailableTable(true) : nullptr;
}

bool UniqueLevelController::IsDifficultyActive() const {
    return m_model != nullptr && m_model->Level != UniqueLevels::NORMAL;
}

template <typename T>
engine::Task<std::shared_ptr<T>> UniqueLevelController::LoadArt(UniqueLevelsLocation location) {
    // The level check and the key use this one snapshot, and the key is complete before the await,
    // so a model replaced during loading does not change which art is returned.
    const std::shared_ptr<const UniqueLevelModel> model = m_model;
    if (model == nullptr || model->Level == UniqueLevels::NORMAL)
        co_return nullptr;
    std::string key = std::string(UniqueLevelsLocationName(location)) + "_" +
                      std::string(UniqueLevelsName(model->Level));
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<T>(std::move(key));
    if (!handle || !handle->IsValid() || handle->Status() != engine::AssetStatus::Succeeded ||
        handle->Result() == nullptr)
        co_return nullptr;
    // The shared_ptr is taken before the handle is released, so the caller has its own share in
    // the art.
    std::shared_ptr<T> result = handle->Result();
    QuarloKeyedAssets::Release(*handle);
    co_return result;
}

engine::Task<std::shared_ptr<engine::Template>> UniqueLevelController::GetUniqueLevelTemplate(
    UniqueLevelsLocation location) {
    return LoadArt<engine::Template>(location);
}

engine::Task<std::shared_ptr<engine::Sprite>> UniqueLevelController::GetUniqueLevelSprite(
    UniqueLevelsLocation location) {
    return LoadArt<engine::Sprite>(location);
}

// SetUniqueLevelModel raises no event, so a model set that way is announced only when this is
// called. A null model is logged as "null".
void UniqueLevelController::InvokeOnModelUpdate() {
    QuarloLogger::Info(std::string(MODEL_UPDATE_LINE) +
                       (m_model != nullptr ? m_model->ToString() : std::string("null")));
    OnModelUpdated.Invoke();
}
