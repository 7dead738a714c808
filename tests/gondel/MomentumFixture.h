#pragma once

#include <any>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GondelSeatsMatchFixture.h"
#include "cardgame/services/TaskService.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/presentation/MomentumInGameView.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/rules/phases/MomentumModel.h"

// The momentum reward on a match's two real Gondel seats, placed as the
// shipped table places them: a flow made on the shipped view template, the
// models it is given, and what the client's seat shows.
inline constexpr const char* kView = "MomentumInGameView";
inline constexpr const char* kShowCardsClip = "MomentumCardsShow";

class MomentumFixture : public GondelSeatsMatchFixture {
protected:
    void SetUp() override {
        GondelSeatsMatchFixture::SetUp();
        if (HasFatalFailure() || deferSeats)
            return;
        PlaceSeats();
    }

    // The seats built and shown.
    void PlaceSeats() {
        LoadSeats(&AsShippedTable);
        director->ShowPlayersObject(true);
        StepFrames(2);
    }

    // Set by a fixture that builds the seats itself (after its renderer).
    bool deferSeats = false;

    GondelMomentumFlow& Flow(const std::string& view = kView) {
        auto& flow = engine::GameObject::Create("Momentum")->AddComponent<GondelMomentumFlow>();
        flow._inGameMomentumReference = engine::AssetRef<engine::Template>(view);
        return flow;
    }
    static std::shared_ptr<MomentumModel> Model(bool firstTime) {
        auto model = std::make_shared<MomentumModel>();
        model->InitModel(MomentumState::A, 3, 4, 5, firstTime);
        return model;
    }
    // Where the round flies the icons: the client seat's anchor.
    engine::Transform& Target() { return *viewDirector->Table()->View->_playerPosition; }
    GondelPlayerView& ClientView() { return *Client().GondelPresenter()->GondelView(); }
    bool MomentumCardsShown() {
        engine::GameObject* cards = Part(Client(), "Client/MomentumCards");
        return cards != nullptr && cards->ActiveInHierarchy();
    }
    static bool Waiting(const std::string& name, TaskType kind) {
        for (const auto& [id, task] : TaskService::RunningTasksData())
            if (task.Name == name && task.TaskType == kind)
                return true;
        return false;
    }
    static MomentumInGameView& ViewOf(GondelMomentumFlow& flow) {
        return *flow.MomentumInGameView()->GetComponent<MomentumInGameView>();
    }
    std::vector<int64_t> LightImpactFrames() {
        std::vector<int64_t> frames;
        for (const auto& entry : device.Haptics().Entries())
            if (entry.kind == device::HapticKind::LightImpact)
                frames.push_back(entry.frame);
        return frames;
    }
    static float Alpha(engine::Transform& icon) {
        return icon.GetChild(1)->GameObject().GetComponent<engine::CanvasGroup>()->Alpha();
    }
    // The signed turn about the view axis, in degrees.
    static float Turn(const engine::Transform& icon) {
        const float z = icon.EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    static int Frames(float seconds) {
        return static_cast<int>(
            std::lround(seconds / std::chrono::duration<double>(kFrame).count()));
    }

    // Steps frame by frame until the flow ends (at most 10 s), counting the
    // starts of the seat's show-cards clip (a start, or a restart).
    int RunCountingShowCards(const engine::Task<void>& flow) {
        engine::ClipPlayer& clips = *ClientView()._clientPlayerAnimation;
        int starts = 0;
        bool was = false;
        float last = 0;
        StepUntil(
            [&] {
                const bool playing = clips.IsPlaying(kShowCardsClip);
                const float time = playing ? clips.Time(kShowCardsClip) : 0;
                if (playing && (!was || time < last))
                    ++starts;
                was = playing;
                last = time;
                return flow.Completed();
            },
            engine::Seconds(10));
        return starts;
    }
};
