/*
 * Keeps one set of notification texts per world, filled from a JSON asset and handed out by the
 * getters. LoadTexts must have succeeded before the getters have anything to give. Reading is all
 * or nothing: each part is parsed and checked before the shared lists are touched, so the getters
 * see either the empty state or a complete set. A failed load leaves that state unchanged, and a
 * later call tries again.
 */
#include "gondel/flow/match/GondelNotificationTexts.h"

#include <optional>
#include <utility>

#include "engine/assets/AssetStatus.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/logging/QuarloLogger.h"

namespace {

struct NotificationTextLists {
    // Set by Read together with the lists; it is what tells LoadTexts that no further load is
    // needed.
    bool loaded = false;
    std::vector<std::string> headers;
    std::vector<std::string> bodies;
    QuarloNotificationTexts::TextPair firstDayFinished;
    QuarloNotificationTexts::TextPair lastDay;
    QuarloNotificationTexts::TextPair lastSixHours;
};

NotificationTextLists& Lists() {
    return engine::WorldScoped<NotificationTextLists>::GetOrCreate();
}

// One entry that is not a string rejects the whole list; skipping it would shift the later headers
// against their bodies. An empty array is accepted here and refused for the headers in Read.
std::optional<std::vector<std::string>> TextList(const nlohmann::json& document, const char* name) {
    const auto it = document.find(name);
    if (it == document.end() || !it->is_array())
        return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& text : *it) {
        if (!text.is_string())
            return std::nullopt;
        texts.push_back(text.get<std::string>());
    }
    return texts;
}

// The array must hold exactly two strings, the title first and the body second.
std::optional<QuarloNotificationTexts::TextPair> Pair(const nlohmann::json& document,
                                                      const char* name) {
    const std::optional<std::vector<std::string>> texts = TextList(document, name);
    if (!texts || texts->size() != 2)
        return std::nullopt;
    return QuarloNotificationTexts::TextPair((*texts)[0], (*texts)[1]);
}

// Fills lists from the asset's document; false when a part is missing or the
// daily lists differ in length.
bool Read(const nlohmann::json& document, NotificationTextLists& lists) {
    if (!document.is_object())
        return false;
    auto headers = TextList(document, "DailyLoginHeaders");
    auto bodies = TextList(document, "DailyLoginBodies");
    auto firstDay = Pair(document, "BattlePassFirstDayFinished");
    auto lastDay = Pair(document, "BattlePassLastDay");
    auto lastHours = Pair(document, "BattlePassLastSixHours");
    // Equal lengths let one index serve both lists, and a non-empty list gives the random choice
    // something to pick. This test stands before the moves, so a refused document changes nothing.
    if (!headers || !bodies || headers->empty() || headers->size() != bodies->size() || !firstDay ||
        !lastDay || !lastHours)
        return false;
    lists.headers = std::move(*headers);
    lists.bodies = std::move(*bodies);
    lists.firstDayFinished = std::move(*firstDay);
    lists.lastDay = std::move(*lastDay);
    lists.lastSixHours = std::move(*lastHours);
    lists.loaded = true;
    return true;
}

}  // namespace

engine::Task<bool> GondelNotificationTexts::LoadTexts() {
    if (Lists().loaded)
        co_return true;
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::DataAsset>(TEXTS_KEY);
    std::shared_ptr<engine::DataAsset> asset;
    if (handle && handle->Status() == engine::AssetStatus::Succeeded) {
        // The shared pointer is taken before the handle is released and keeps the asset object for
        // the read below.
        asset = handle->Result();
        QuarloKeyedAssets::Release(*handle);
    }
    // Another load may have finished meanwhile.
    NotificationTextLists& lists = Lists();
    // Two calls can both pass the first test and wait. The later one stops here, so it neither
    // refills lists that callers may hold by reference nor reports an error when its own load
    // failed.
    if (lists.loaded)
        co_return true;
    if (asset == nullptr || !Read(asset->Json(), lists)) {
        QuarloLogger::Error(std::string("Notification texts could not be read from the asset ") +
                            TEXTS_KEY + ".");
        co_return false;
    }
    co_return true;
}

const std::vector<std::string>& GondelNotificationTexts::DailyLoginHeaders() {
    return Lists().headers;
}

const std::vector<std::string>& GondelNotificationTexts::DailyLoginBodies() {
    return Lists().bodies;
}

QuarloNotificationTexts::TextPair GondelNotificationTexts::GetDailyLoginTextsForDay(
    int32_t dayIndex) {
    const NotificationTextLists& lists = Lists();
    const int32_t count = static_cast<int32_t>(lists.headers.size());
    // Only before LoadTexts: there is nothing to choose from.
    if (count == 0)
        return {};
    // With seven pairs, day 3 gives index 2. Day 0 gives -1 and day 8 gives 7, both out of range,
    // so they are warned about and replaced by a random index.
    int32_t index = dayIndex - 1;
    if (index < 0 || index >= count) {
        QuarloLogger::Warn("Requested specific daily login text " + std::to_string(dayIndex) +
                           " (1-base) that is out of range " + std::to_string(count) +
                           ". Returning random text instead.");
        index = engine::Random::Range(0, count);
    } else if (dayIndex == 1) {
        // Day 1 is in range, so its random choice comes without a warning; it can still land on
        // the first pair.
        index = engine::Random::Range(0, count);
    }
    return {lists.headers[index], lists.bodies[index]};
}

QuarloNotificationTexts::TextPair GondelNotificationTexts::GetBattlePassFirstDayFinishedText() {
    // Returned by value, so the caller's copy does not depend on the world's lists; the other two
    // reminders work the same way.
    return Lists().firstDayFinished;
}

QuarloNotificationTexts::TextPair GondelNotificationTexts::GetBattlePassLastDayText() {
    return Lists().lastDay;
}

QuarloNotificationTexts::TextPair GondelNotificationTexts::GetBattlePassLastSixHoursText() {
    return Lists().lastSixHours;
}
