#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Types.h"
#include "engine/tasks/Task.h"
#include "missions/views/MissionTemplateView.h"
#include "missions/views/NormalizedMissionProgress.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/ScrollingProgressView.h"

// The mission template of the tests (and of the authored test template,
// "Missions/TestMissionTemplate"): it records which parts of the flow ran
// and how often the final-claim overlay was asked for, and toggles an info
// panel. Its current data is the progress bars at the active challenge.
class TestMissionTemplateView : public MissionTemplateView {
public:
    engine::Ref<engine::GameObject> infoPanel;

    std::vector<std::string> played;
    int claimViewsShown = 0;

    engine::Task<void> PlayFtueAnimation() override {
        played.push_back("ftue");
        return engine::CompletedTask();
    }
    engine::Task<void> PlayProgressAnimation() override {
        played.push_back("progress");
        return engine::CompletedTask();
    }
    // Puts the mission's progress bars at the active challenge.
    void UpdateViewToCurrentData() override {
        played.push_back("current");
        const auto active = _missionModel ? _missionModel->GetActiveChallenge() : nullptr;
        if (!active)
            return;
        const float position = NormalizedMissionProgress::GetNormalizedPosition(
            _missionModel.get(), active->Order(), active->ChallengeProgress());
        const float accumulated = NormalizedMissionProgress::ProgressBarValueToAccumulatedProgress(
            _missionModel.get(), position);
        for (ScrollingProgressView* bar :
             GameObject().GetComponentsInChildren<ScrollingProgressView>())
            bar->UpdateAccumulatedProgress(position, accumulated);
    }
    void OnOpenInfoButtonClicked() override {
        MissionTemplateView::OnOpenInfoButtonClicked();
        if (infoPanel)
            infoPanel->SetActive(true);
    }
    void OnCloseInfoButtonClicked() override {
        if (infoPanel)
            infoPanel->SetActive(false);
    }
    void ShowChallengeClaimView(const QuarloGoodsList& goodsList,
                                std::function<void()> onClosePopupAction) override {
        ++claimViewsShown;
        MissionTemplateView::ShowChallengeClaimView(goodsList, std::move(onClosePopupAction));
    }

    static void Register(engine::Types& types) {
        RegisterMissionsViewTypes(types);
        RegisterMissionTemplateView<TestMissionTemplateView>(types, "TestMissionTemplateView")
            .Field("infoPanel", &TestMissionTemplateView::infoPanel);
    }
};
