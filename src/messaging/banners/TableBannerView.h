#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The strip of the two table banner slots ("T1", "T2") beside the quest and
// mission icons. It slides up out of the way while the quest or mission
// panel is open and back when both are closed; tooltips of its banners open
// only while it is in place. Its full-screen catcher, shown while a tooltip
// is open, closes every open tooltip (Button_CloseTooltip). The host screen
// calls Init once, then the panel operations. One per scene (Instance).
class TableBannerView : public engine::Component {
public:
    static constexpr float RESET_TWEEN_DURATION = 0.8f;
    static constexpr float TABLE_FEATURES_TWEEN_DURATION = 0.2f;
    static constexpr float ICONS_POS_Y = 230;
    static constexpr float RESTING_POS_Y = -10;
    static constexpr const char* BANNER1 = "T1";
    static constexpr const char* BANNER2 = "T2";
    static constexpr size_t MISSION_PANEL = 2;
    static constexpr size_t QUEST_PANEL = 3;

    // The view of the current scene, or null.
    static TableBannerView* Instance();

    // The hide actions of the open tooltips.
    engine::Event<> OnCloseClicked;
    std::function<void()> closeMissionTooltip;

    // Set in scene data.
    engine::Ref<engine::GameObject> m_banner1;
    engine::Ref<engine::GameObject> m_banner2;
    engine::Ref<engine::Transform> m_bannersHolder;
    engine::Ref<engine::GameObject> m_closeBanner;
    engine::Ref<engine::GameObject> m_mission;
    engine::Ref<engine::GameObject> m_quest;
    engine::Ref<engine::GameObject> m_missionParent;
    engine::Ref<engine::GameObject> m_questParent;
    int startingLayer = 50;

    // Flags clear, strip and slots shown by the model's banners, panels
    // hidden, then ResetAll.
    void Init();
    // Moves the strip and the icons back to y -10 (world) over 0.8 s.
    void ResetAll();
    void HandleMissionPanel(bool show);
    void HandleQuestPanel(bool show);
    void EndGame();
    void HideAllPanels();
    void ShowHide(bool flag);
    void TurnOff();
    void Button_CloseTooltip();
    void DisableBanners();
    void EnableBanners();
    void HandleBannerClearButton(bool flag);
    void CloseAllTooltips();
    void OverrideSortingOrderForQuestAndMission();
    void OverrideSortingOrderForQuestAndMission(int sortingOrder);
    engine::Transform* GetQuestBannerLocation() const;

    const std::array<bool, 4>& ActivePanel() const { return m_activePanel; }
    bool ShownBanners() const { return m_shownBanners; }
    void SetShownBanners(bool shown) { m_shownBanners = shown; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void UpdatePanels();
    void SetBannersInteractable(bool interactable);

    std::array<bool, 4> m_activePanel{};
    bool m_initialized = false;
    bool m_shownBanners = false;
};
