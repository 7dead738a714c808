/*
 * Shows one bonus on a debug panel by writing its values into named texts and two lists. Init
 * first clears both lists and sets the kind-dependent fields to "null", then overwrites those the
 * bonus's type provides, so the panel can be reused for one bonus after another. It activates the
 * panel last, once everything is filled.
 */
#include "messaging/popups/IMSBonusViewer.h"

#ifdef GONDEL_DEV_TOOLS

#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "lobby/model/QuarloBonus.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "lobby/model/QuarloTimedBonus.h"
#include "messaging/popups/IMSListItemViewer.h"

namespace {

// UTC, "2026-12-31 03:00:00".
std::string TimeText(QuarloTimedBonus::TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    // gmtime_r fills the local struct, where gmtime would hand out a shared static buffer.
    gmtime_r(&seconds, &utc);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

}  // namespace

void IMSBonusViewer::Init(const QuarloBonus& bonus) {
    if (IMSListItemViewer* list = listItemListViewer.Get())
        list->Reset();
    // Only a daily bonus fills this list below, so without the reset another kind would still show
    // the previous pay table.
    if (IMSListItemViewer* list = payTableListViewer.Get())
        list->Reset();
    FillText(bonusType.Get(), QuarloBonusController::TypeName(bonus.bonusType()));
    FillText(IsEntitled.Get(), bonus.IsEntitled() ? "True" : "False");
    if (IMSListItemViewer* list = listItemListViewer.Get())
        list->Init(bonus.GoodsList());
    for (const engine::Ref<engine::Text>& field :
         {Interval, NextBonusTime, Steps, NextStep, BonusToken})
        FillText(field.Get(), "null");
    using Types = QuarloBonus::BonusTypes;
    const auto* timed = dynamic_cast<const QuarloTimedBonus*>(&bonus);
    // Needs both the class and the type: a timed bonus of another type keeps "null" in both
    // fields.
    if (timed != nullptr &&
        (bonus.bonusType() == Types::Daily || bonus.bonusType() == Types::Hourly)) {
        FillText(Interval.Get(), std::to_string(timed->Interval()));
        FillText(NextBonusTime.Get(), TimeText(timed->NextBonusTime()));
    }
    if (const auto* daily = dynamic_cast<const QuarloDailyBonus*>(&bonus)) {
        FillText(Steps.Get(), std::to_string(daily->Steps()));
        FillText(NextStep.Get(), std::to_string(daily->NextStep()));
        if (IMSListItemViewer* list = payTableListViewer.Get())
            list->Init(daily->PayTable());
    }
    // A general bonus carries no token in this client: its field keeps "null".
    GameObject().SetActive(true);
}

#endif  // GONDEL_DEV_TOOLS
