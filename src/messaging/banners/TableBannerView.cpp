/*
 * Runs the strip of banners and panel icons at the table. Init sets visibility from the model and
 * unlocks panel handling; HandleMissionPanel and HandleQuestPanel then write m_activePanel, and
 * UpdatePanels tweens the strip aside or back. Tooltips are coupled to the strip through
 * OnCloseClicked and the m_closeBanner object, and other code reaches the live strip through
 * Instance.
 */
#include "messaging/banners/TableBannerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/banners/QuarloIMSBannerView.h"

namespace {

// A function-local static, so the slot exists by the first call whatever the order of static
// initialisation.
engine::Ref<TableBannerView>& Slot() {
    static engine::Ref<TableBannerView> instance;
    return instance;
}

// The local flag selects the space for both the position read and the tween; mixing them would
// send x astray. The target keeps x and sets z to 0.
void MoveTo(engine::Transform& target, float y, float seconds, bool local) {
    engine::Vector3 position = local ? target.LocalPosition() : target.Position();
    position.y = y;
    position.z = 0;
    const engine::Duration duration = engine::Seconds(seconds);
    (local ? engine::Tweens::LocalMove(target, position, duration)
           : engine::Tweens::Move(target, position, duration))
        .SetEase(engine::Ease::InQuad);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Moves the canvases under root to start at sortingOrder, keeping their
// distances; false when root holds none.
bool ShiftSortingOrders(engine::GameObject& root, int sortingOrder) {
    const auto canvases =
        root.GetComponentsInChildren<engine::Canvas>(engine::IncludeInactive::Yes);
    if (canvases.empty())
        return false;
    // Copied before the loop, whose first write changes the front canvas. Orders 5, 7, 6 moved to
    // 20 become 20, 22, 21.
    const int base = canvases.front()->SortingOrder();
    for (engine::Canvas* canvas : canvases)
        canvas->SetSortingOrder(sortingOrder + (canvas->SortingOrder() - base));
    return true;
}

}  // namespace

TableBannerView* TableBannerView::Instance() {
    return Slot().Get();
}

void TableBannerView::Created() {
    Slot() = engine::Ref<TableBannerView>(this);
    // Remembers the quest canvas order at creation, which the overload without arguments later
    // passes on.
    if (m_questParent) {
        if (auto* canvas =
                m_questParent->GetComponentInChildren<engine::Canvas>(engine::IncludeInactive::Yes))
            startingLayer = canvas->SortingOrder();
    }
}

void TableBannerView::Destroyed() {
    // If a second strip was created before this one goes, the slot already points to the second
    // and must stay.
    if (Slot().Get() == this)
        Slot() = engine::Ref<TableBannerView>();
}

void TableBannerView::Init() {
    // Drops panel choices stored by calls before Init, which UpdatePanels ignored.
    m_activePanel = {};
    ShowHide(true);
    SetActive(m_closeBanner, false);
    m_shownBanners = true;
    SetActive(m_missionParent, false);
    SetActive(m_questParent, false);
    const QuarloIMSController* ims = QuarloIMSController::Instance();
    SetActive(m_banner1, ims != nullptr && ims->Model().HasBanners(BANNER1));
    SetActive(m_banner2, ims != nullptr && ims->Model().HasBanners(BANNER2));
    m_initialized = true;
    ResetAll();
}

void TableBannerView::ResetAll() {
    if (m_bannersHolder)
        MoveTo(*m_bannersHolder, RESTING_POS_Y, RESET_TWEEN_DURATION, false);
    if (m_quest)
        MoveTo(m_quest->Transform(), RESTING_POS_Y, RESET_TWEEN_DURATION, false);
    if (m_mission)
        MoveTo(m_mission->Transform(), RESTING_POS_Y, RESET_TWEEN_DURATION, false);
}

// At most one panel is active: opening one clears the other, and show false clears both, which
// brings the banners back.
void TableBannerView::HandleMissionPanel(bool show) {
    m_activePanel[MISSION_PANEL] = show;
    m_activePanel[QUEST_PANEL] = false;
    UpdatePanels();
}

void TableBannerView::HandleQuestPanel(bool show) {
    m_activePanel[QUEST_PANEL] = show;
    m_activePanel[MISSION_PANEL] = false;
    UpdatePanels();
}

void TableBannerView::UpdatePanels() {
    if (!m_initialized)
        return;
    if (!m_activePanel[MISSION_PANEL] && !m_activePanel[QUEST_PANEL]) {
        m_shownBanners = true;
        ResetAll();
        return;
    }
    m_shownBanners = false;
    if (m_bannersHolder)
        MoveTo(*m_bannersHolder, ICONS_POS_Y, TABLE_FEATURES_TWEEN_DURATION, true);
    // The mission panel aims the holder at the local x of m_quest, and its return keeps
    // closeMissionTooltip for the quest panel.
    if (m_activePanel[MISSION_PANEL]) {
        if (m_quest && m_bannersHolder) {
            engine::Vector3 target = m_quest->Transform().LocalPosition();
            target.y = ICONS_POS_Y;
            target.z = 0;
            engine::Tweens::LocalMove(*m_bannersHolder, target,
                                      engine::Seconds(TABLE_FEATURES_TWEEN_DURATION))
                .SetEase(engine::Ease::InQuad);
        }
        return;
    }
    if (closeMissionTooltip)
        closeMissionTooltip();
}

// The two banner objects stay off until Init tests the model again; showing the holder alone
// doesn't bring them back.
void TableBannerView::EndGame() {
    SetActive(m_banner1, false);
    SetActive(m_banner2, false);
    ShowHide(false);
}

void TableBannerView::HideAllPanels() {
    ShowHide(false);
    SetActive(m_questParent, false);
    SetActive(m_missionParent, false);
}

void TableBannerView::ShowHide(bool flag) {
    if (m_bannersHolder)
        m_bannersHolder->GameObject().SetActive(flag);
}

void TableBannerView::TurnOff() {
    GameObject().SetActive(false);
}

void TableBannerView::Button_CloseTooltip() {
    // An open IMSTableInjector hears this and hides itself, clearing the catcher too; the line
    // after covers the case of no listener.
    OnCloseClicked.Invoke();
    SetActive(m_closeBanner, false);
}

void TableBannerView::SetBannersInteractable(bool interactable) {
    if (!m_bannersHolder)
        return;
    // Inactive buttons are included, so one that is hidden now has the same state when it is
    // shown.
    for (engine::Button* button :
         m_bannersHolder->GameObject().GetComponentsInChildren<engine::Button>(
             engine::IncludeInactive::Yes))
        button->SetInteractable(interactable);
}

void TableBannerView::DisableBanners() {
    Button_CloseTooltip();
    SetBannersInteractable(false);
}

void TableBannerView::EnableBanners() {
    SetBannersInteractable(true);
}

void TableBannerView::HandleBannerClearButton(bool flag) {
    SetActive(m_closeBanner, flag);
}

void TableBannerView::CloseAllTooltips() {
    for (const auto* slot : {&m_banner1, &m_banner2}) {
        if (!*slot)
            continue;
        if (auto* view =
                (*slot)->GetComponentInChildren<QuarloIMSBannerView>(engine::IncludeInactive::Yes))
            view->UpdateModel(false);
    }
}

void TableBannerView::OverrideSortingOrderForQuestAndMission() {
    OverrideSortingOrderForQuestAndMission(startingLayer);
}

// The parents are shifted separately, so the first canvas of each one lands on sortingOrder.
void TableBannerView::OverrideSortingOrderForQuestAndMission(int sortingOrder) {
    if (m_questParent)
        ShiftSortingOrders(*m_questParent, sortingOrder);
    if (m_missionParent)
        ShiftSortingOrders(*m_missionParent, sortingOrder);
}

engine::Transform* TableBannerView::GetQuestBannerLocation() const {
    return m_questParent ? &m_questParent->Transform() : nullptr;
}
