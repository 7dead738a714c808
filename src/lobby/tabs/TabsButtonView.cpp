/*
 * Drives one tab button from its TabDataModel: Init binds the tab, follows its status and loads
 * the icon, and the panel then calls SetTabSelected as tabs change. Clicks go the other way,
 * through TabButtonClicked to the panel, which decides on the switch. Status updates arrive in
 * OnTabStatusChanged and redraw the badge. The loads are coroutines that can outlive the button,
 * so they hold a Ref to it and test it after waiting before they touch members.
 */
#include "lobby/tabs/TabsButtonView.h"

#include <sstream>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/ITabStatus.h"
#include "lobby/tabs/TabDataModel.h"
#include "lobby/tabs/TabsPanelView.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

// Puts the name in place of the three characters "{0}": "Tables" gives "Lobby/Button/Tables".
std::string FormatKey(const std::string& featureName) {
    std::string key = TabsButtonView::TAB_LOCALIZATION_KEY;
    return key.replace(key.find("{0}"), 3, featureName);
}

}  // namespace

void TabsButtonView::Created() {
    useTransitionAnimation = transitionAnimation.Get() != nullptr;
    if (auto* protection = GameObject().GetComponent<ButtonDoubleClickProtection>()) {
        // Clears the other click listeners first, so that a click runs this action alone. The
        // action holds a Ref, so a click after the button is gone does nothing.
        protection->RemoveAllOtherListeners();
        protection->AddButtonClickedAction([self = engine::Ref<TabsButtonView>(this)] {
            if (TabsButtonView* button = self.Get())
                button->TabButtonClicked();
        });
    }
}

void TabsButtonView::Destroyed() {
    ListenToStatus(false);
}

void TabsButtonView::ListenToStatus(bool listen) {
    // Works on the status of the tab held right now, so unsubscribing has to happen before
    // tabDataModel is replaced.
    ITabStatus* status = tabDataModel ? tabDataModel->TabStatus() : nullptr;
    if (status == nullptr)
        return;
    if (listen)
        status->OnStatusUpdated().Resubscribe(this, &TabsButtonView::OnTabStatusChanged);
    else
        status->OnStatusUpdated().Remove(this, &TabsButtonView::OnTabStatusChanged);
}

engine::Task<void> TabsButtonView::Init(std::shared_ptr<TabDataModel> tab, TabsPanelView* panel) {
    const engine::Ref<TabsButtonView> self(this);
    // Lets go of the previous tab's status while tabDataModel still points to it; after the
    // assignment that status could no longer be reached from here.
    ListenToStatus(false);
    tabDataModel = std::move(tab);
    panelView = panel;
    sourceModel = tabDataModel->ButtonSource();
    ListenToStatus(true);
    ParseTabName(tabDataModel->TabDisplayName().empty() ? tabDataModel->TabName()
                                                        : tabDataModel->TabDisplayName());
    // Draws the badge from the current state, since the subscription by itself reports just later
    // changes.
    OnTabStatusChanged();
    Show(nameHolder, false);
    Show(comingSoonIcon, tabDataModel->IsComingSoon());
    co_await LoadIcon();
    if (!self)
        co_return;
    // Applied after the icon load, so the lock state is read afresh and the alpha goes onto the
    // final sprite.
    HandleLockState(tabDataModel->IsLocked());
    if (engine::Image* icon = tabIcon.Get())
        icon->SetNativeSize();
}

engine::Task<void> TabsButtonView::LoadIcon() {
    const engine::Ref<TabsButtonView> self(this);
    // A local copy, so the error line below can name the key that was requested even if Init has
    // since changed sourceModel.
    const std::string key = sourceModel.contentAsset;
    if (GeneralUtilities::IsEmptyOrWhiteSpace(key))
        co_return;
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Sprite>(key);
    std::shared_ptr<engine::Sprite> sprite;
    if (handle && handle->Status() == engine::AssetStatus::Succeeded)
        sprite = handle->Result();
    if (!sprite) {
        // self is tested first because tabDataModel is a member and may be read only while the
        // button exists.
        if (self && tabDataModel)
            QuarloLogger::Error("Tab button icon of " + tabDataModel->TabName() +
                                " failed to load (" + key + ").");
        co_return;
    }
    if (!self)
        co_return;
    if (engine::Image* icon = tabIcon.Get())
        icon->SetSprite(sprite);
}

void TabsButtonView::SetIconAlpha(float alpha) {
    if (engine::Image* icon = tabIcon.Get()) {
        engine::Color color = icon->Color();
        color.a = alpha;
        icon->SetColor(color);
    }
}

// A selected locked tab looks open: full alpha and no lock icon. Unselecting it brings both back.
// For an unlocked tab the lock icon and alpha stay as HandleLockState left them.
void TabsButtonView::SetTabSelected(bool isSelected, bool isLocked) {
    if (isLocked) {
        SetIconAlpha(isSelected ? 1.0f : _tabIconAlphaInLockedState);
        Show(lockIcon, !isSelected);
    }
    if (isSelected && tabDataModel) {
        // The status hears of the click before the badge is redrawn, so a status that clears its
        // pending update there loses its badge at once.
        tabDataModel->TabClicked();
        RefreshNotification();
    }
    if (useTransitionAnimation) {
        if (engine::Animator* animator = transitionAnimation.Get())
            animator->SetTrigger(isSelected ? SELECT_TAB_TRIGGER : UNSELECT_TAB_TRIGGER);
        // With an animator the trigger is the whole change of look; the position and scale below
        // apply to templates without one.
        return;
    }
    if (engine::Image* selected = selectedTabIcon.Get())
        selected->GameObject().SetActive(isSelected);
    Show(nameHolder, isSelected);
    engine::Image* icon = tabIcon.Get();
    engine::RectTransform* rect = icon ? icon->GameObject().RectTransformOrNull() : nullptr;
    if (rect == nullptr)
        return;
    const float scale = isSelected ? biggerScaleWhenSelected : 1.0f;
    // With the default values a selected icon sits at y 100 and scale 1.2, an unselected one at y
    // -15 and scale 1.
    rect->SetAnchoredPosition({0, isSelected ? yPositionSelected : yPositionUnselected});
    rect->SetLocalScale({scale, scale, rect->LocalScale().z});
}

void TabsButtonView::RefreshNotification() {
    const bool pending = tabDataModel && tabDataModel->HasPendingStatusUpdate();
    Show(notificationIcon, pending);
    // The entry animation replays on each refresh that finds an update pending, including the one
    // after a click.
    if (!pending || !useTransitionAnimation)
        return;
    if (engine::Animator* animator = transitionAnimation.Get())
        animator->Play(NotificationEntryAnimation, animator->LayerIndex(NOTIFICATION_LAYER_NAME));
}

void TabsButtonView::OnTabStatusChanged() {
    RefreshNotification();
    // With nothing pending the amount text is left as it was; RefreshNotification has already
    // hidden the icon.
    if (!tabDataModel || !tabDataModel->HasPendingStatusUpdate())
        return;
    if (engine::Text* amount = notificationAmountText.Get())
        amount->SetText(tabDataModel->GetNotificationData().value_or(""));
}

void TabsButtonView::TabButtonClicked() {
    if (TabsPanelView* panel = panelView.Get())
        panel->TabButtonClicked(*this);
    RefreshNotification();
}

void TabsButtonView::HandleLockState(bool isLocked) {
    Show(lockIcon, isLocked);
    SetIconAlpha(isLocked ? _tabIconAlphaInLockedState : 1.0f);
}

void TabsButtonView::ParseTabName(const std::string& featureName) {
    std::string shown;
    if (QuarloLocalizationController* localization = QO::C().Localization())
        shown = localization->GetTranslation(FormatKey(featureName));
    if (shown.empty())
        shown = featureName;
    std::vector<std::string> words;
    // Splitting on whitespace also drops leading, trailing and repeated spaces. "Daily Missions"
    // puts "Daily" on top and "Missions" below; a single word leaves the bottom text empty.
    std::istringstream split(shown);
    for (std::string word; split >> word;)
        words.push_back(word);
    engine::Text* top = tabNameTop.Get();
    engine::Text* bottom = tabNameBottom.Get();
    if (top != nullptr)
        top->SetText(words.empty() ? std::string() : words[0]);
    if (words.size() < 2) {
        if (bottom != nullptr)
            bottom->SetText("");
        return;
    }
    if (bottom != nullptr)
        bottom->SetText(words[1]);
    if (top != nullptr) {
        engine::Transform& place = top->GameObject().Transform();
        engine::Vector3 position = place.LocalPosition();
        // Two lines need the top word at another height; x and z keep the template's values.
        position.y = longTabNameTopPosition;
        place.SetLocalPosition(position);
    }
    if (words.size() > 2)
        QuarloLogger::Error("feature name: " + featureName +
                            ", has more than 2 words or parsed incorrectly in the model or has "
                            "bad localization");
}
