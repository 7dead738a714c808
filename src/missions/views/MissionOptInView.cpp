/*
 * Turns two numbers into one counter label, for the state before the count and for each value
 * during it. Both paths go through the virtual GetCountText, so an override changes both.
 */
#include "missions/views/MissionOptInView.h"

#include "engine/ui/Text.h"
#include "missions/model/OptInUpdateData.h"
#include "platform/common/FormatUtilsExtension.h"

void MissionOptInView::Initialize(int32_t startingPlayersAmount, int32_t currentNumber) {
    // The arguments swap places here: Initialize(100, 37) calls GetCountText(37, 100) and shows
    // "37/100".
    Show(GetCountText(currentNumber, startingPlayersAmount));
}

void MissionOptInView::OnOptInUpdate(OptInUpdateData* optInUpdateData) {
    if (optInUpdateData != nullptr)
        SetViewWithOptInData(*optInUpdateData);
}

bool MissionOptInView::IsValid() {
    return IsAlive();
}

void MissionOptInView::SetViewWithOptInData(const OptInUpdateData& optInUpdateData) {
    Show(GetCountText(optInUpdateData.CurrentNumber, optInUpdateData.TargetNumber));
}

std::string MissionOptInView::GetCountText(int32_t currentNumber, int32_t maxNumber) {
    return FormatUtilsExtension::FormatAmount(currentNumber) + "/" +
           FormatUtilsExtension::FormatAmount(maxNumber);
}

void MissionOptInView::Show(const std::string& text) {
    if (engine::Text* shown = _countText.Get())
        shown->SetText(text);
}
