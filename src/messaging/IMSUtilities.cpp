/*
 * Searches trees of transforms by name, fills text nodes, completes a zone's impression data and
 * formats countdowns. The searches are recursive and accept a null parent, which lets
 * GetSmallItemsGridSize chain them and test for a missing part once at the end. No state is kept
 * between calls; SetImpressionData and the text setters change the objects they are given.
 */
#include "messaging/IMSUtilities.h"

#include <charconv>
#include <chrono>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "platform/common/DateUtils.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"

namespace {

const std::string& NameOf(const engine::Transform& node) {
    return node.GameObject().Name();
}

// A whole number written with digits only (no sign, no blank).
std::optional<int64_t> Count(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars throws nothing: it reports overflow through ec and stops at the first character
    // that is no digit, so "12a" is caught by ptr != end. It does accept a leading minus, hence
    // the separate test. The empty test must come before front().
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

engine::Transform* IMSUtilities::FindDeepChild(const engine::Transform* aParent,
                                               std::string_view aName) {
    if (aParent == nullptr)
        return nullptr;
    if (engine::Transform* direct = aParent->FindChild(aName))
        return direct;
    // Each subtree is searched to its full depth before the next child. If the first child holds
    // the name two levels down and the second holds it one level down, the deeper one in the first
    // child is returned.
    for (int i = 0; i < aParent->ChildCount(); ++i)
        if (engine::Transform* found = FindDeepChild(aParent->GetChild(i), aName))
            return found;
    return nullptr;
}

std::vector<engine::Transform*> IMSUtilities::FindDeepChildren(const engine::Transform* aParent,
                                                               std::string_view aName) {
    std::vector<engine::Transform*> found;
    if (aParent == nullptr)
        return found;
    for (int i = 0; i < aParent->ChildCount(); ++i) {
        engine::Transform* child = aParent->GetChild(i);
        if (NameOf(*child) == aName)
            found.push_back(child);
        // The parent itself is never tested, so the child is added above and its recursive call
        // adds what lies below it. No node is listed twice.
        const auto deeper = FindDeepChildren(child, aName);
        found.insert(found.end(), deeper.begin(), deeper.end());
    }
    return found;
}

bool IMSUtilities::FindDeepChildsContains(const engine::Transform* aParent,
                                          std::string_view aNameContains,
                                          std::vector<engine::Transform*>* foundChildren) {
    if (foundChildren == nullptr || aParent == nullptr)
        return false;
    bool appended = false;
    for (int i = 0; i < aParent->ChildCount(); ++i) {
        engine::Transform* child = aParent->GetChild(i);
        // An empty search text is found in every name, so it would append all descendants.
        if (NameOf(*child).find(aNameContains) != std::string::npos) {
            foundChildren->push_back(child);
            appended = true;
        }
    }
    // A second loop keeps this level's matches ahead of deeper ones. The recursive call stands
    // left of the || on purpose: with appended first, a match found earlier would skip the
    // remaining subtrees.
    for (int i = 0; i < aParent->ChildCount(); ++i)
        appended =
            FindDeepChildsContains(aParent->GetChild(i), aNameContains, foundChildren) || appended;
    return appended;
}

void IMSUtilities::SetTextForTransform(engine::Transform* trns, const std::string& value,
                                       std::optional<int32_t> spriteIndex) {
    if (trns == nullptr)
        return;
    // A node without a text component is left alone without a log line.
    engine::Text* text = trns->GameObject().GetComponent<engine::Text>();
    if (text == nullptr)
        return;
    // A sprite tag would show as plain characters without rich text.
    if (spriteIndex && text->RichText())
        text->SetText("<sprite=" + std::to_string(*spriteIndex) + ">" + value);
    else
        text->SetText(value);
}

void IMSUtilities::SetTextForTransform(const std::string& value, engine::Transform* trns,
                                       std::optional<int32_t> spriteIndex) {
    SetTextForTransform(trns, value, spriteIndex);
}

void IMSUtilities::SetImpressionData(const std::shared_ptr<IMSInteractionZone>& iZone) {
    // Tracking data is present when the zone's JSON had a "tDa" object; without it there is
    // nothing to fill.
    if (!iZone || !iZone->TrackImpressions() || !iZone->TrackingData())
        return;
    // A reference to the zone's own data, so the fields are written in place and a later call
    // overwrites them.
    engine::Json& data = *iZone->TrackingData();
    if (!data.is_object())
        return;
    data["mDa"] = iZone->Metadata() ? engine::Json(*iZone->Metadata()) : engine::Json(nullptr);
    const std::shared_ptr<IMSEvent> opening = iZone->OpeningEvent();
    // A zone with no opening event reports the id "0" as text, so the field is always a string.
    data["eId"] = opening ? opening->Id() : std::string("0");
    data["ts"] = DateUtils::UnixTimestamp();
    if (const auto& start = iZone->LoadingStartTime()) {
        // Elapsed time as fractional seconds, for example 1.5. Without a start time "lt" is not
        // touched.
        const std::chrono::duration<double> elapsed = IMSInteractionZone::Clock::now() - *start;
        data["lt"] = elapsed.count();
    }
}

int32_t IMSUtilities::GetSmallItemsGridSize(const engine::Transform* item) {
    // Any of these look-ups may give null, which the next one passes on, so the test on the
    // placeholder covers every missing part.
    const engine::Transform* panels = FindDeepChild(item, "Panels");
    const engine::Transform* panel = FindDeepChild(panels, "Coins_Goods_Small");
    if (panel == nullptr)
        panel = FindDeepChild(panels, "Goods_Small");
    const engine::Transform* placeholder = FindDeepChild(panel, "GV_Placeholder");
    if (placeholder == nullptr || placeholder->ChildCount() == 0)
        return 0;
    const std::string& name = NameOf(*placeholder->GetChild(0));
    // The search starts after the first two characters, which are not checked themselves. For
    // "GV3X2_Dummy" end is 5, the size text is "3X2", and the split at the capital X gives 3
    // columns and 2 rows.
    const std::size_t end = name.size() > 2 ? name.find('_', 2) : std::string::npos;
    std::optional<int64_t> columns;
    std::optional<int64_t> rows;
    if (end != std::string::npos) {
        const std::string_view size = std::string_view(name).substr(2, end - 2);
        const std::size_t x = size.find('X');
        if (x != std::string_view::npos) {
            columns = Count(size.substr(0, x));
            rows = Count(size.substr(x + 1));
        }
    }
    // A size too large for a grid is as unreadable as none.
    if (!columns || !rows ||
        (*rows != 0 && *columns > std::numeric_limits<int32_t>::max() / *rows)) {
        QuarloLogger::Warn("GetSmallItemsGridSize - the grid placeholder " + name +
                           " does not hold a size of the form GV<columns>X<rows>_");
        return 0;
    }
    // The division above has ruled out overflow: with 2 rows, more than 1073741823 columns are
    // refused. Zero rows skip that division and give 0 here without a Warn line.
    return static_cast<int32_t>(*columns * *rows);
}

std::string IMSUtilities::CountdownText(int64_t remainingSeconds) {
    constexpr int64_t kClockFormMaxSeconds = 48 * 60 * 60;
    const auto left = std::chrono::seconds(remainingSeconds);
    // Exactly 172800 seconds still shows as a clock; 172801 is the first value shown in words.
    return remainingSeconds > kClockFormMaxSeconds
               ? QuarloTimeSpanFormattingExtensions::FormatAbbreviated(left)
               : QuarloTimeSpanFormattingExtensions::FormatWithoutDays(left);
}
