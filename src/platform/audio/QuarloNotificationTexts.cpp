/*
 * Fills the lists of notification texts and picks header and body pairs from them. The bonus
 * methods choose two lists and hand them to GetTextPair, which leaves the pick to
 * NotificationTextSupplierHelper and repackages the result. They read the lists through the
 * virtual getters, so a subclass that overrides a getter changes what is picked here.
 */
#include "platform/audio/QuarloNotificationTexts.h"

#include "platform/audio/NotificationTextSupplierHelper.h"

// Header n belongs with body n, so adding or removing an entry in one list needs the same change
// at the same position in its partner. The four pairs hold 3 (day 7), 10 (daily), 3 (hourly) and 2
// (energy) entries. The hourly claim texts have no header list and can change length freely.
QuarloNotificationTexts::QuarloNotificationTexts()
    : m_dailyDay7BonusHeaders{"Mega Bonus Day! 🎊", "Max Reward! 🌟", "Big Reward Day! 🏆"},
      m_dailyDay7BonusBodies{"Claim BIG rewards now! 🌟", "Open for a massive prize! 💸",
                             "Tap for your biggest prize! 💎"},
      m_dailyBonusHeaders{"Daily gifts are waiting! 🎁",
                          "Daily Bonus Ready!",
                          "Grab Your Bonus! 🎉",
                          "Surprise Inside! 🎁",
                          "Daily Rewards Await! 🚀",
                          "Treasure Unlocked! 🔑",
                          "Gift Time! 🎁",
                          "Bonus Alert! ⏰",
                          "Free Gifts! 🎁",
                          "Today\u2019s Treat! 🍭"},
      m_dailyBonusBodies{"Tap to claim them now 🤑",  "Claim your daily surprise! 🎁🎊🎉",
                         "Open now for your reward! 💰", "Claim your daily gift! 🌟",
                         "Tap for FREE treasures! 💸",   "Claim your prize today! 🏆",
                         "Unwrap your daily bonus! 🎉",  "Tap for your reward! ✨",
                         "Get your bonus! 🎈",           "Collect your bonus now! 🎉"},
      m_hourlyBonusClaimText{"New bonus available - grab it NOW! 🤑💰",
                             "Don\u2019t miss out on your FREE reward. Claim your coins now!",
                             "Every hour is happy hour. Collect your bonus NOW! 🤑🤑🤑"},
      m_hourlyBonusHeaders{"Free gift🎁", "Gift time!⏳", "Bonus Unlocked! 🔓"},
      m_hourlyBonusBodies{"🎯 Collect your bonus!🎯", "⭐ Claim your free gift! ⭐",
                          "⏰ Claim your prize this hour! ⏰"},
      m_energyHeaders{"⚡ Fully charged ⚡", "Energy maxed! ⚡"},
      m_energyBodies{"No time to lose, time to play", "Don't miss out!"} {}

QuarloNotificationTexts::TextPair QuarloNotificationTexts::GetTextPair(
    const std::vector<std::string>& headerList, const std::vector<std::string>& bodyList,
    const std::string& pairName, int32_t index) {
    NotificationText text =
        NotificationTextSupplierHelper::GetTextPair(headerList, bodyList, pairName, index);
    return {std::move(text.Header), std::move(text.Body)};
}

QuarloNotificationTexts::TextPair QuarloNotificationTexts::GetDailyBonusText(bool isDaySeven,
                                                                             int32_t index) {
    // Both cases pass the same pair name, so the name alone does not tell the helper which of the
    // two list pairs it was given.
    if (isDaySeven)
        return GetTextPair(DailyDay7BonusHeaders(), DailyDay7BonusBodies(), "daily bonus", index);
    return GetTextPair(DailyBonusHeaders(), DailyBonusBodies(), "daily bonus", index);
}

QuarloNotificationTexts::TextPair QuarloNotificationTexts::GetPairHourlyBonusText(int32_t index) {
    return GetTextPair(HourlyBonusHeaders(), HourlyBonusBodies(), "hourly bonus", index);
}
