/*
 * Hands one table rect, given at construction, to code that asks an IViewDirector for it.
 * GetTableRect gives that pointer back, while the other getters answer null and the remaining
 * calls do nothing. The class therefore suits only callers that touch nothing else or cope with
 * null.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "cardgame/table/IViewDirector.h"
#include "engine/core/RectTransform.h"

// Only the table rect is asked for.
class TableRectDirector : public IViewDirector {
public:
    explicit TableRectDirector(engine::RectTransform* table) : m_table(table) {}
    engine::Task<void> InitTable(int32_t, std::shared_ptr<engine::Sprite>) override { co_return; }
    engine::Task<void> ResetTableEndRound() override { co_return; }
    engine::RectTransform* GetPlayerPosition() override { return nullptr; }
    engine::RectTransform* GetOtherPlayerPosition(int32_t) override { return nullptr; }
    // The callback is dropped without being called, so a caller may wait on the returned task but
    // not on the callback.
    engine::Task<void> PlaceTableObject(const std::any&, IPlayer*, bool,
                                        std::function<void()>) override {
        co_return;
    }
    engine::RectTransform* GetPlayedObjectTargetPosition(IPlayer*) override { return nullptr; }
    void DestroyTable() override {}
    void ReconnectTable(std::shared_ptr<ReconnectCommandDTO>,
                        const std::vector<IPlayer*>&) override {}
    BaseCardPresenter* GetConsumableObject() override { return nullptr; }
    void AddConsumableObject(BaseCardPresenter*) override {}
    engine::RectTransform* GetConsumableObjectDeckRect() override { return nullptr; }
    engine::Component* GetConsumableDeck() override { return nullptr; }
    ::TableObjectPlacementController* TableObjectPlacementController() override { return nullptr; }
    engine::RectTransform* GetTableRect() override { return m_table; }
    engine::RectTransform* GetPlayerDeckPosition() override { return nullptr; }
    engine::RectTransform* GetBoostersRect() override { return nullptr; }
    engine::RectTransform* GetPhasesRect() override { return nullptr; }

private:
    // Borrowed, not owned: the rect has to outlive the director. A null given to the constructor
    // comes back as null.
    engine::RectTransform* m_table;
};
