/*
 * Maps a numeric event id to a literal label through a switch, so the returned view never dangles.
 * The named ids are sparse: 6 gives "CLOSE_CASHIER", while 7 to 10 fall to the default.
 */
#include "messaging/IMSDefaultEvents.h"

std::string_view IMSDefaultEvents::GetEventName(int32_t eventID) {
    switch (eventID) {
        case 1:
            return "LOGIN";
        case 2:
            return "END_GAME";
        case 3:
            return "BUY_PAGE";
        case 4:
            return "INSUFFICIENT_BALANCE";
        case 5:
            return "SUCCESS_DEPOSIT";
        case 6:
            return "CLOSE_CASHIER";
        case 11:
            return "BACK_TO_LOBBY";
        case 12:
            return "BONUS_AWARD";
        case 13:
            return "START_GAME";
        case 15:
            return "INSUFFICIENT_PARTY_VOUCHER";
        case 25:
            return "INSUFFICIENT_GEMS";
        case 26:
            return "PRE_END_GAME";
        case 52:
            return "GENERIC_INSUFFICIENT_GOOD";
        case 102:
            return "INSUFFICIENT_FUNDS";
        // Takes 0 and negative numbers too, so callers need no range check.
        default:
            return "NO EVENT FOUND";
    }
}
