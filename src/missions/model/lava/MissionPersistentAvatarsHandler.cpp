/*
 * Draws avatar names at random and keeps them on the device as one delimited string per user.
 * SelectAndStoreRandomAvatarsForMission is the writer; GetStoredAvatarForMission reads the string
 * back and, when asked, falls back on a draw from the controller's content container that is not
 * stored. JoinAvatars and SplitAvatars must agree on PossibleAvatarsDelimiter, and writer and
 * reader on GetOldAvatarsKey, or stored names are not found again.
 */
#include "missions/model/lava/MissionPersistentAvatarsHandler.h"

#include <chrono>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/lava/LavaMissionConfig.h"
#include "platform/logging/QuarloLogger.h"

std::vector<std::string> MissionPersistentAvatarsHandler::SelectRandomAvatarsFromList(
    const std::vector<std::string>& possibleAvatars, int32_t avatarAmount) {
    std::vector<std::string> drawn;
    // Returning here keeps a negative amount from becoming a huge size in reserve below, and keeps
    // Range from being asked for an index into an empty list.
    if (possibleAvatars.empty() || avatarAmount <= 0)
        return drawn;
    auto generator = engine::Random::NewGenerator(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const int32_t count = static_cast<int32_t>(possibleAvatars.size());
    drawn.reserve(static_cast<size_t>(avatarAmount));
    // Each index lies in 0 to count - 1 and is drawn afresh, so 5 names can come from a list of 3.
    for (int32_t i = 0; i < avatarAmount; ++i)
        drawn.push_back(possibleAvatars[static_cast<size_t>(generator.Range(0, count))]);
    return drawn;
}

MissionPersistentAvatarsHandler::Names
MissionPersistentAvatarsHandler::SelectAndStoreRandomAvatarsForMission(
    const Names& allPossibleAvatarStrings, int32_t avatarsAmount) {
    // An empty list has nothing to draw from: as corrupted as a missing one.
    if (!allPossibleAvatarStrings || allPossibleAvatarStrings->empty()) {
        QuarloLogger::Warn(
            "Can not generate avatars for missions, allPossibleAvatarStrings param is corrupted");
        return std::nullopt;
    }
    if (avatarsAmount <= 0) {
        QuarloLogger::Warn(
            "Can not generate avatars for missions, avatarAmount param is non positive");
        return std::nullopt;
    }
    // Both inputs are checked by now, so the draw holds exactly avatarsAmount names and the joined
    // text replaces what was stored for this user.
    Names names = SelectRandomAvatarsFromList(*allPossibleAvatarStrings, avatarsAmount);
    engine::Prefs::Store().SetString(GetOldAvatarsKey(), JoinAvatars(names).value_or(""));
    return names;
}

engine::Task<MissionPersistentAvatarsHandler::Names>
MissionPersistentAvatarsHandler::GenerateRandomAvatarsByCount(int32_t avatarsAmount) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    bool held = false;
    if (controller)
        held = co_await controller->GetContentContainers();
    // The controller may have been replaced while the container was fetched.
    controller = QuarloMissionController::Instance();
    // held stays false when there was no controller at the start, so a controller that appears
    // later does not count.
    if (!held || !controller || !controller->MissionsContentContainer) {
        QuarloLogger::Info("Can't get MissionsContentContainer");
        co_return std::nullopt;
    }
    // A non-positive amount gives an empty list here, not nullopt; nullopt means the container
    // could not be had.
    co_return SelectRandomAvatarsFromList(
        controller->MissionsContentContainer->MissionStringListOfPossibleAvatars(), avatarsAmount);
}

engine::Task<MissionPersistentAvatarsHandler::Names>
MissionPersistentAvatarsHandler::GetStoredAvatarForMission(int32_t remainingPlayersThisRound,
                                                           bool generateNewIfMissing) {
    const std::string stored = engine::Prefs::Store().GetString(GetOldAvatarsKey(), "");
    // Stored names come back whole, even when their number differs from remainingPlayersThisRound,
    // which matters for a fresh draw alone.
    if (!engine::IsEmptyOrWhiteSpace(stored))
        co_return SplitAvatars(stored);
    // These names are not written to the device, so a later call may return others until
    // SelectAndStoreRandomAvatarsForMission runs.
    if (generateNewIfMissing)
        co_return co_await GenerateRandomAvatarsByCount(remainingPlayersThisRound);
    co_return std::nullopt;
}

std::optional<std::string> MissionPersistentAvatarsHandler::JoinAvatars(
    const Names& avatars) const {
    if (!avatars || avatars->empty())
        return std::nullopt;
    std::string joined;
    for (size_t i = 0; i < avatars->size(); ++i) {
        // The delimiter goes between names only, so a, b, c becomes a|b|c. A name must not contain
        // the delimiter, or SplitAvatars would cut it in two.
        if (i > 0)
            joined += PossibleAvatarsDelimiter();
        joined += (*avatars)[i];
    }
    return joined;
}

MissionPersistentAvatarsHandler::Names MissionPersistentAvatarsHandler::SplitAvatars(
    std::string_view text) const {
    if (engine::IsEmptyOrWhiteSpace(text))
        return std::nullopt;
    const std::string_view delimiter = PossibleAvatarsDelimiter();
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        // An empty delimiter, possible through an override, makes the whole text one piece.
        // Searching for it would match at start without moving on, and the loop would not end.
        const size_t at = delimiter.empty() ? std::string_view::npos : text.find(delimiter, start);
        if (at == std::string_view::npos) {
            // The rest after the last delimiter is a piece too, even when empty: "a||b" gives a,
            // an empty name and b, and "a|" gives a and an empty name.
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    return pieces;
}

// Ends in the user id, so users of one device keep separate fields: id 42 gives OldAvatars_42. The
// id is read anew at each call.
std::string MissionPersistentAvatarsHandler::GetOldAvatarsKey() {
    return std::string(OLD_AVATARS_KEY_PREFIX) + LavaMissionConfig::UserIdText();
}
