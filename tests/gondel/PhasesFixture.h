#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardgame/table/GameDataProvider.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/screens/GondelPhaseStarContainerView.h"
#include "gondel/presentation/screens/GondelPhasesPresenter.h"
#include "gondel/presentation/screens/GondelPhasesProgressView.h"
#include "gondel/presentation/screens/GondelPhasesView.h"
#include "gondel/presentation/screens/PhasesStarView.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/phases/PhaseDataModel.h"

// The phases overlay from its shipped template "GondelPhasesOverlay",
// instantiated as the phase step does: under the table's phases spot (620
// above the Default canvas's centre), its presenter started one frame later.
// The two seats are test players; the match record holds a Gondel start of
// game with a phase model.
class PhasesFixture : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        GondelPlayCard::IsCardsAnimating = false;
    }
    void TearDown() override {
        GondelPlayCard::IsCardsAnimating = false;
        OverlayFixture::TearDown();
    }

    // The overlay of a match of `phases` phases, initialised from the record.
    GondelPhasesPresenter& LoadOverlay(int phases) {
        engine::GameObject* spot =
            engine::GameObject::Create("Phases", &DefaultCanvas().Transform(), true);
        spot->RectTransformOrNull()->SetAnchoredPosition({0, 620});
        engine::GameObject* overlay =
            engine::Instantiate("GondelPhasesOverlay", &spot->Transform());
        EXPECT_NE(overlay, nullptr);
        presenter = overlay->GetComponent<GondelPhasesPresenter>();
        EXPECT_NE(presenter, nullptr);
        Step();
        game = std::make_shared<GondelStartGameCommandDTO>(
            1, UsersData(), 0, 0, 20, 300, std::make_shared<PhaseDataModel>(phases));
        provider = std::make_unique<GameDataProvider>(nullptr, nullptr, nullptr, nullptr);
        provider->SetGameData(game);
        presenter->Initialize(provider.get());
        return *presenter;
    }

    GondelPhasesView& View() { return *presenter->View; }
    GondelPhaseStarContainerView& Celebration() { return *View()._StarsContainerOverlayView; }
    GondelPhasesProgressView& Rows() { return *View()._progressView; }
    PhaseDataModel& Phases() { return *game->PhaseDataModel; }

    // The phase record after a phase completed: the counters and the player
    // who advanced (none: nullptr).
    std::shared_ptr<PhaseDataModel> Advanced(int client, int opponent, IPlayer* advancing) {
        PhaseDataModel& data = Phases();
        data.UpdateClientPhases(client);
        data.UpdateOpponentPhases(opponent);
        data.LastAdvancingPlayer = advancing;
        return game->PhaseDataModel;
    }

    // The slots under a container in child order, those about to go left out.
    static std::vector<PhasesStarView*> Slots(engine::Transform& container) {
        std::vector<PhasesStarView*> slots;
        for (engine::Transform* child : container.Children())
            if (!child->GameObject().IsDestroyRequested())
                if (auto* star = child->GameObject().GetComponent<PhasesStarView>())
                    slots.push_back(star);
        return slots;
    }
    static bool Filled(const PhasesStarView& slot) { return slot._imageFill->IsEnabled(); }
    // One letter per slot in child order: 'x' filled, '.' empty.
    static std::string Look(engine::Transform& container) {
        std::string look;
        for (PhasesStarView* slot : Slots(container))
            look += Filled(*slot) ? 'x' : '.';
        return look;
    }
    // A row by phase number (slot 1 first; the rows create the highest first).
    std::string Row(bool client) {
        std::string look =
            Look(client ? *Rows()._playerPhaseProgress : *Rows()._opponentPhaseProgress);
        return std::string(look.rbegin(), look.rend());
    }
    // The celebration row of a side by phase number (created slot 1 first).
    std::string CelebrationRow(bool client) {
        return Look(client ? *Celebration()._clientStarContainer
                           : *Celebration()._opponentStarContainer);
    }
    static bool Plays(const PhasesStarView& slot, const char* clip) {
        auto* clips = slot.GameObject().GetComponent<engine::ClipPlayer>();
        return clips != nullptr && clips->IsPlaying(clip);
    }

    TablePlayer client{true, nullptr};
    TablePlayer opponent{false, nullptr};
    GondelPhasesPresenter* presenter = nullptr;
    std::shared_ptr<GondelStartGameCommandDTO> game;
    std::unique_ptr<GameDataProvider> provider;
};
