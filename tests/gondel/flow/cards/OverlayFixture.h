#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GondelDeckFixture.h"
#include "cardgame/players/IPlayer.h"
#include "engine/core/Templates.h"
#include "support/FakeDevice.h"

// A seat as the overlays see it: its side, its hand's rectangle, and what it
// was given. The sorted place of a card in the hand is its index times 100
// along x, turned by 5 degrees per index.
class TablePlayer : public IPlayer {
public:
    TablePlayer(bool isClient, engine::RectTransform* deck) : m_isClient(isClient), m_deck(deck) {}

    std::vector<BaseCardPresenter*> received;
    std::vector<std::string> calls;

    void ReceiveTableObject(const Card&) override {}
    void ReceiveTableObject(BaseCardPresenter* card) override {
        received.push_back(card);
        calls.push_back("Receive");
    }
    BaseCardPresenter* UseTableObject(const Card&) override { return nullptr; }
    BaseCardPresenter* UseTableObject() override { return nullptr; }
    void RevealPlayerDeck(bool immediate, bool shouldSort, bool force) override {
        calls.push_back(std::string("Reveal ") + (immediate ? "1" : "0") +
                        (shouldSort ? "1" : "0") + (force ? "1" : "0"));
    }
    engine::Task<void> AnimateCardReveal() override { return engine::CompletedTask(); }
    bool IsClient() const override { return m_isClient; }
    int32_t GetPosition() const override { return m_isClient ? 0 : 1; }
    void EnablePlayableDeck(const std::any&) override {}
    void DisablePlayableDeck() override {}
    engine::Task<void> ResetPlayer() override { return engine::CompletedTask(); }
    engine::RectTransform* GetDeckRect() override { return m_deck; }
    void DestroyPlayer() override {}
    void PlayerStartTurn(bool, float, float, float) override {}
    void PlayerEndTurn() override {}
    bool IsLastObject() override { return false; }
    BaseCardPresenter* GetLastObject() override { return nullptr; }
    std::pair<engine::Vector3, engine::Vector3> GetObjectSortedPosition(
        BaseCardPresenter*) override {
        const float i = static_cast<float>(m_sorted++);
        return {{i * 100, 0, 0}, {0, 0, i * 5}};
    }
    void TogglePlayerStatsButton(bool) override {}
    void PlayPlayerFocusAnimation(bool) override {}
    void ShowPlayerObject(bool, bool) override {}
    void PauseResumePlayerTimer(bool) override {}
    void ResetObjectsDragAndUnderPointerDown() override {}
    void SetCardsAvailableGestures(AvailableCardGesturesFlag) override {}
    void SyncOpponentHandSize(int32_t) override {}
    std::string GetPlayerHand() override { return {}; }

private:
    bool m_isClient;
    engine::RectTransform* m_deck;
    int m_sorted = 0;
};

// The table's overlays from their shipped templates, instantiated under the
// Default canvas as the rules load them, on a table with cards, hands, its
// task service, recorded sounds and the fake device's haptics.
class OverlayFixture : public GondelDeckFixture {
protected:
    // The overlay of that key under the Default canvas, and its component T.
    template <typename T>
    T& Load(const std::string& key) {
        engine::GameObject* object = engine::Instantiate(key, &DefaultCanvas().Transform());
        EXPECT_NE(object, nullptr) << key;
        T* component = object != nullptr ? object->GetComponentInChildren<T>() : nullptr;
        EXPECT_NE(component, nullptr) << key;
        return *component;
    }

    device::HapticKind LastHaptic() {
        const auto& entries = device.Haptics().Entries();
        return entries.empty() ? device::HapticKind::None : entries.back().kind;
    }

    // A hand's rectangle on the Default canvas at (x, y) from its centre.
    engine::RectTransform& DeckRect(engine::Vector2 at) {
        engine::GameObject* object =
            engine::GameObject::Create("SeatDeck", &DefaultCanvas().Transform(), true);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        return *object->RectTransformOrNull();
    }
};
