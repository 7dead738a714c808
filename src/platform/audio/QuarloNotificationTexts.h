#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The English texts of the lobby's local notifications (daily bonus, day-7
// bonus, hourly bonus, energy full) and the random pick of a header and body
// pair from them. The platform notifications facade makes one and hands it
// out as its Texts; a game subclass may replace lists through the virtual
// getters, keeping each header list as long as its body list.
//
// Every caller passes INDEX_FOR_RANDOM; an index from 1 up selects that pair
// (see NotificationTextSupplierHelper). Main thread only.
class QuarloNotificationTexts {
public:
    static constexpr int32_t INDEX_FOR_RANDOM = -1;

    using TextPair = std::pair<std::string, std::string>;

    QuarloNotificationTexts();
    virtual ~QuarloNotificationTexts() = default;

    // The pick over two parallel lists; (header, body).
    virtual TextPair GetTextPair(const std::vector<std::string>& headerList,
                                 const std::vector<std::string>& bodyList,
                                 const std::string& pairName, int32_t index);
    // Over the day-7 lists when isDaySeven, else the daily lists.
    virtual TextPair GetDailyBonusText(bool isDaySeven, int32_t index);
    virtual const std::vector<std::string>& DailyDay7BonusHeaders() const {
        return m_dailyDay7BonusHeaders;
    }
    virtual const std::vector<std::string>& DailyDay7BonusBodies() const {
        return m_dailyDay7BonusBodies;
    }
    virtual const std::vector<std::string>& DailyBonusHeaders() const {
        return m_dailyBonusHeaders;
    }
    virtual const std::vector<std::string>& DailyBonusBodies() const { return m_dailyBonusBodies; }
    virtual TextPair GetPairHourlyBonusText(int32_t index);
    virtual const std::vector<std::string>& HourlyBonusHeaders() const {
        return m_hourlyBonusHeaders;
    }
    virtual const std::vector<std::string>& HourlyBonusBodies() const {
        return m_hourlyBonusBodies;
    }

    const std::vector<std::string>& HourlyBonusClaimText() const { return m_hourlyBonusClaimText; }
    const std::vector<std::string>& EnergyHeaders() const { return m_energyHeaders; }
    const std::vector<std::string>& EnergyBodies() const { return m_energyBodies; }

private:
    std::vector<std::string> m_dailyDay7BonusHeaders;
    std::vector<std::string> m_dailyDay7BonusBodies;
    std::vector<std::string> m_dailyBonusHeaders;
    std::vector<std::string> m_dailyBonusBodies;
    std::vector<std::string> m_hourlyBonusClaimText;
    std::vector<std::string> m_hourlyBonusHeaders;
    std::vector<std::string> m_hourlyBonusBodies;
    std::vector<std::string> m_energyHeaders;
    std::vector<std::string> m_energyBodies;
};
