#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The player's statistics as the statistics request brings them. A plain
// value; the user model owns the current one.
class UserStatsModel {
public:
    static constexpr int32_t RESULT_LOST = 0;
    static constexpr int32_t RESULT_WON = 1;

    // Arguments in the server's order; an absent array reads as five zeros.
    UserStatsModel(int32_t currentWinStreak, int32_t longestWinStreak, int32_t totalGamesPlayed,
                   int32_t totalGamesWon, int32_t maxGapPointWonState,
                   std::optional<std::array<int32_t, 5>> lastFiveGamesState = std::nullopt)
        : CurrentWinStreak(currentWinStreak),
          LongestWinStreak(longestWinStreak),
          TotalGamesPlayed(totalGamesPlayed),
          TotalGamesWon(totalGamesWon),
          LastFiveGamesState(lastFiveGamesState.value_or(std::array<int32_t, 5>{})),
          MaxGapPointWonState(maxGapPointWonState) {}

    int32_t CurrentWinStreak = 0;
    int32_t LongestWinStreak = 0;
    int32_t TotalGamesPlayed = 0;
    int32_t TotalGamesWon = 0;
    // Results of the last five games in the server's order: 0 lost, 1 won,
    // anything else no result.
    std::array<int32_t, 5> LastFiveGamesState{};
    int32_t MaxGapPointWonState = 0;
};
