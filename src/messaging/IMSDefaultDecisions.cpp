/*
 * Maps a decision id to a literal label through a switch. The numbering is separate from that of
 * actions: the cashier is 7 here but 1 there.
 */
#include "messaging/IMSDefaultDecisions.h"

std::string_view IMSDefaultDecisions::GetDecisionName(int32_t id) {
    switch (id) {
        case 1:
            return "SHOW POPUPS";
        case 2:
            return "SHOW BANNERS";
        case 7:
            return "OPEN CASHIER";
        case 9:
            return "SHOW DAILY BONUS";
        case 19:
            return "SHOW RATE US";
        case 81:
            return "OPEN BATTLE PASS";
        default:
            return "NO DECISION FOUND";
    }
}
