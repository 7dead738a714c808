#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/audio/QuarloNotificationTexts.h"

// The game's local-notification texts beside the platform's: seven
// daily-login pairs (header i goes with body i) and the three battle-pass
// reminders. They are fixed English texts, read from the keyed asset
// "GondelNotificationTexts" (a data asset of UTF-8 text lists):
//
//   if (co_await GondelNotificationTexts::LoadTexts()) {
//       GondelNotificationTexts texts;
//       auto [header, body] = texts.GetDailyLoginTextsForDay(3);
//   }
//
// The texts are read once per world, by the first LoadTexts; until then the
// lists are empty and every pair is two empty texts. Main thread only.
class GondelNotificationTexts : public QuarloNotificationTexts {
public:
    static constexpr const char* TEXTS_KEY = "GondelNotificationTexts";

    // Reads the texts from the catalogue unless they were read already;
    // false with an Error line when the asset is missing or not in the form
    // above (the lists then stay empty).
    static engine::Task<bool> LoadTexts();

    static const std::vector<std::string>& DailyLoginHeaders();
    static const std::vector<std::string>& DailyLoginBodies();

    // The pair of a 1-based day. Day 1, like a day out of range, gets a pair
    // chosen at random; out of range also writes a Warn line naming the day.
    TextPair GetDailyLoginTextsForDay(int32_t dayIndex);

    // (title, body) of the battle-pass reminders.
    static TextPair GetBattlePassFirstDayFinishedText();
    static TextPair GetBattlePassLastDayText();
    static TextPair GetBattlePassLastSixHoursText();
};
