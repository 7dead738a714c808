#pragma once

#include <string>
#include <vector>

#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TaskType.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "gondel/GondelCardFixture.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/presentation/table/GondelCardView.h"

// Gondel hands from the shipped hand-deck templates ("GondelClientHandDeck",
// "GondelOpponentHandDeck") on the Default canvas, filled with cards of the
// shipped card template, on a table with its task service.
class GondelDeckFixture : public GondelCardFixture {
protected:
    void SetUp() override {
        GondelCardFixture::SetUp();
        ServiceProvider* provider = ServiceProvider::Instance();
        tasks = &provider->GameObject().AddComponent<TaskService>();
        tasks->Register();
        provider->TaskService = engine::Ref<TaskService>(tasks);
    }

    // Whether a wait of that name and kind is registered now.
    static bool Waiting(const std::string& name, TaskType kind) {
        for (const auto& [id, task] : TaskService::RunningTasksData())
            if (task.Name == name && task.TaskType == kind)
                return true;
        return false;
    }

    // The shipped template `key` on a table-sized (540 x 960) object in the
    // middle of the Default canvas, as the table template places its parts.
    engine::GameObject* InstantiateAtTableCentre(const std::string& key) {
        engine::GameObject* centre =
            engine::GameObject::Create("TableCentre", &DefaultCanvas().Transform(), true);
        centre->RectTransformOrNull()->SetSizeDelta({540, 960});
        return engine::Instantiate(key, &centre->Transform());
    }

    // The hand of that side at (x, y) from the canvas's centre, holding the
    // cards ("R7", ...; "" for an unknown card) in this order, face down as
    // dealt, not yet spread.
    GondelCardDeck& MakeHand(bool isClient, const std::vector<std::string>& cards = {},
                             engine::Vector2 at = {0, -560}) {
        engine::GameObject* object =
            engine::Instantiate(isClient ? "GondelClientHandDeck" : "GondelOpponentHandDeck",
                                &DefaultCanvas().Transform());
        EXPECT_NE(object, nullptr);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        auto* deck = object->GetComponentInChildren<GondelCardDeck>();
        EXPECT_NE(deck, nullptr);
        deck->Init(isClient);
        for (const std::string& text : cards) {
            GondelCardPresenter& card = MakeGondelCard(text);
            card.CardView()->_backImage->GameObject().SetActive(true);
            deck->AddObject(static_cast<BaseCardPresenter*>(&card));
        }
        return *deck;
    }

    // Steps until the move has ended, a second of frames at most.
    void Finish(engine::Task<void> task) {
        StepUntil([&] { return task.Completed(); }, engine::Seconds(1));
        EXPECT_TRUE(task.Completed());
    }

    static GondelCardPresenter& At(GondelCardDeck& deck, int i) {
        return *dynamic_cast<GondelCardPresenter*>(deck.GetAllOrderedCards()[i].Get());
    }

    static engine::Text* Counter(GondelCardDeck& deck) { return deck._opponentCardCounter.Get(); }

    // The screen point on card i's own strip of the fan: left of its centre,
    // where the next card to the right does not cover it.
    engine::Vector2 StripOf(GondelCardDeck& deck, int i) {
        return ScreenOf(At(deck, i).Rect()->TransformPoint({-40, 0, 0}));
    }

    static float ZAngle(const BaseCardPresenter& card) {
        const float z = card.Rect()->LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    TaskService* tasks = nullptr;
};
