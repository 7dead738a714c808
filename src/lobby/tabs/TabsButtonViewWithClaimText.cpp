/*
 * Adds a claim label to the tab button and recomputes it on status updates and selection changes,
 * before handing each call on to the base class.
 */
#include "lobby/tabs/TabsButtonViewWithClaimText.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "lobby/tabs/TabDataModel.h"
#include "platform/common/GeneralUtilities.h"

namespace {

bool IsWholeNumber(const std::string& text) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(text))
        return false;
    // The blank check above guarantees a visible character to trim to. "12", " 12 " and "+3"
    // count; "3 left" does not, as parsing stops before the end, nor does a number too large for
    // 64 bits.
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t") + 1;
    int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    if (first != last && *first == '+')
        ++first;
    const auto [stop, error] = std::from_chars(first, last, value);
    return error == std::errc() && stop == last;
}

}  // namespace

void TabsButtonViewWithClaimText::UpdateClaimText() {
    engine::GameObject* label = _claimText.Get();
    if (label == nullptr)
        return;
    bool shown = false;
    if (!_isTabSelected && tabDataModel && !tabDataModel->IsLocked())
        shown = IsWholeNumber(tabDataModel->GetNotificationData().value_or(""));
    label->SetActive(shown);
}

void TabsButtonViewWithClaimText::OnTabStatusChanged() {
    UpdateClaimText();
    TabsButtonView::OnTabStatusChanged();
}

void TabsButtonViewWithClaimText::SetTabSelected(bool isSelected, bool isLocked) {
    // Stored before UpdateClaimText reads it; otherwise unselecting a tab would keep its label
    // hidden.
    _isTabSelected = isSelected;
    if (isSelected) {
        if (engine::GameObject* label = _claimText.Get())
            label->SetActive(false);
    } else {
        UpdateClaimText();
    }
    TabsButtonView::SetTabSelected(isSelected, isLocked);
}
