/*
 * Asks for mission progress with the newer command and hands the "mis" array to the states parser,
 * on the sending and logging paths inherited from MissionsRestImpl.
 */
#include "missions/comms/MissionRestImplV4.h"

#include "missions/comms/QuarloMissionsJsonParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<std::optional<std::vector<QuarloMissionUpdateModel>>>
MissionRestImplV4::GetMissionsProgress(std::vector<int64_t> missionIds) {
    const Response response = co_await Send(GET_MISSION_STATES_COMMAND, MissionIdsBody(missionIds));
    // A failed request gives nullopt without a line here; only a successful answer lacking the
    // array is logged, JSON null included.
    if (!response.Success())
        co_return std::nullopt;
    const engine::Json* states = LenientJson::Member(response.JsonNode(), "mis");
    if (states == nullptr || !states->is_array()) {
        QuarloLogger::Error(
            "Received successful getMissionStates response, but 'mis' is not an array or does not "
            "exist.");
        co_return std::nullopt;
    }
    co_return ParseLogged(
        [&] { return QuarloMissionsJsonParser::ParseMissionsStatesModelData(states); });
}
