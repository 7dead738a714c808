/*
 * Translates an action id into a fixed label by searching a constant table. Both the labels and
 * the fallback are string literals, so the returned views stay valid for the whole run and nothing
 * is allocated.
 */
#include "messaging/IMSDefaultActions.h"

#include <array>
#include <utility>

namespace {

// Ids ascend and appear once each, but with gaps such as 9, 11 and 28, so an id can't serve as an
// index and each row carries its key. A new row needs a key of its own: the search stops at the
// first match, and a repeated key would hide the later name.
constexpr std::pair<int32_t, std::string_view> kNames[] = {
    {0, "OPEN_NATIVE_INVITE_FRIENDS"},
    {1, "OPEN_CASHIER"},
    {2, "DIRECT_BUY"},
    {3, "OPEN_FB_INVITE_FRIENDS"},
    {4, "OPEN_POPUP"},
    {5, "GOTO_ROOM"},
    {6, "OPEN_EXTERNAL_URL"},
    {7, "OPEN_SEND_GIFT"},
    {8, "OPEN_GIFTSHOP"},
    {10, "OPEN_FB_SHARE"},
    {12, "CLOSE_CONTINUE"},
    {13, "OPEN_INBOX"},
    {14, "OPEN_DAILYBONUS"},
    {15, "FB_CONNECT"},
    {16, "OPEN_INVITE"},
    {17, "OPEN_TABLE"},
    {18, "CLAIM_BONUS"},
    {19, "SHOW_PROFILE"},
    {20, "SHOW_AVATAR"},
    {21, "SHOW_ACHIEVEMENT"},
    {22, "SHOW_SETTING"},
    {23, "SHOW_TROPHY"},
    {24, "OPEN_CONTEST"},
    {25, "OPEN_RATEUS"},
    {26, "SHOW_REWARDED_VIDEO"},
    {27, "SHOW_MISSION_POPUP"},
    {29, "OPEN_ARENA"},
    {33, "OPEN_REDEEM_BONUS"},
    {34, "CLAIM_AND_OPEN_TABLE"},
    {36, "CLAIM_DYNAMIC_BONUS"},
    {37, "PIGGY"},
    {38, "PIGGY_INFO"},
    {39, "BUY_ITEM"},
    {41, "OPEN_SUPPORT_FORM"},
    {42, "OPEN_APP_STORE"},
    {43, "OPEN_SIDE_GAMES"},
    {44, "OPEN_CONTEST_INFO"},
    {47, "GOTO_PROMO_ROOM"},
    {48, "SHOW_DAILY_REWARDED_VIDEO"},
    {49, "SHOW_HOURLY_REWARDED_VIDEO"},
    {50, "SHOW_LEVELUP_REWARDED_VIDEO"},
    {51, "SHOW_LOSEINROW_REWARDED_VIDEO"},
    {52, "SHOW_QUEST"},
    {53, "SHOW_QUEST_INFO"},
    {54, "SHOW_COLLECTIBLES_POPUP"},
    {55, "SHOW_COLLECTIBLES_INFO"},
    {56, "SHOW_COLLECTIBLES_GIFT"},
    {57, "OPEN_VARIANT_ROOM"},
    {58, "VARIANT_TAB"},
    {59, "SHOW_COLLECTIBLES_INVENTORY"},
    {60, "PLAY_EXTERNAL_VIDEO"},
    {62, "CLAIM_REWARDED_VIDEO"},
    {65, "OPEN_PARTY_TABLE"},
    {66, "SHOW_IDFA_AUTHORIZATION"},
    {67, "SHOW_DAILY_MISSION_POPUP"},
    {68, "SHOW_DECKS_INVENTORY_POPUP"},
    {101, "OPEN BATTLE PASS"},
};

}  // namespace

std::string_view IMSDefaultActions::GetActionName(int32_t id) {
    // Id 10 is the tenth row, found after nine misses; id 9 runs through the whole table and
    // reaches the fallback.
    for (const auto& [key, name] : kNames) {
        if (key == id)
            return name;
    }
    return "NO DECISION FOUND";
}
