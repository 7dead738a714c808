#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/messages/BattlePassAwardCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/views/GoodsInventoryView.h"
#include "cardgame/views/RegisterCardgameViewTypes.h"
#include "gondel/flow/goods/GondelGoodsInventoryGameStep.h"
#include "gondel/flow/goods/InGameGoodViewContainer.h"
#include "gondel/flow/goods/InGameGoodViewsGroup.h"
#include "gondel/flow/goods/InGameGoodsViewHandler.h"
#include "gondel/flow/match/MissionTokensFixture.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/RecordingAudio.h"
#include "ui/RegisterUiBaseTypes.h"

// The match's goods bag on the table of MissionTokensFixture: the Gondel
// bag step builds the shipped bag ("GondelGoodsInventory", with its token
// display, comet manager and the shipped token counter, particles and
// sounds; the goods widgets on the shipped content) under the Default canvas, for a match record
// that holds the awards director. "G4" is read by the framework's command.
class TokenBagFixture : public MissionTokensFixture {
protected:
    void SetUp() override {
        MissionTokensFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The bag's and the goods widgets' types, which the app registers.
        RegisterWidgetTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterUiBaseTypes(engine::Types::Global());
        RegisterCardgameViewTypes(engine::Types::Global());
        QuarloGoodsViewManager::Initialize(nullptr, &containers);
        Register<EndRoundCommand>("G4");
        record = std::make_unique<GameDataProvider>(director, viewDirector, awards, nullptr);
        record->SetGameData(provider->GameData());
    }

    // The bag step, its init run, and its start completed (a reconnect's
    // start when reconnecting).
    GondelGoodsInventoryGameStep& StartBag(bool reconnecting = false,
                                           const std::string& bagKey = "GondelGoodsInventory") {
        auto& made =
            engine::GameObject::Create("GoodsStep")->AddComponent<GondelGoodsInventoryGameStep>();
        made._inventoryAssetRef = engine::AssetRef<engine::Template>(bagKey);
        made.InitStep(record.get());
        made.SetReconnecting(reconnecting);
        engine::Task<void> start = made.StartStep(record.get());
        EXPECT_TRUE(PumpUntil([&] { return start.Completed(); }, std::chrono::seconds(5)));
        made.SetReconnecting(false);
        // The groups are built once the particle table has loaded.
        if (InGameGoodsViewHandler* handler = made.Handler())
            StepUntil([&] { return handler->MainGroup() != nullptr; }, engine::Seconds(2));
        return made;
    }

    // "55/3x1;" of one token per kind (ids given).
    static QuarloGoodsList Tokens(const std::vector<std::pair<int32_t, int32_t>>& idAndKind,
                                  int64_t quantity = 1) {
        QuarloGoodsList list;
        for (const auto& [id, kind] : idAndKind)
            list.AddGood(GoodMissionToken(quantity, id, static_cast<ChallengeTypes>(kind)));
        return list;
    }
    // The views of a group as "kind/id x counter;".
    static std::string ViewsText(const InGameGoodViewsGroup* group) {
        QuarloGoodsList list;
        if (group != nullptr)
            for (const auto& view : group->GoodViews())
                if (view && view->GoodModel() != nullptr)
                    list.AddGood(view->GoodModel());
        return TokensText(list);
    }
    // How often a clip was played.
    std::size_t Plays(const std::string& clip) const {
        std::size_t n = 0;
        for (const std::string& played : audio->PlayedClips())
            n += played == clip ? 1 : 0;
        return n;
    }
    // Steps until every group has flown.
    void FlyAll(InGameGoodsViewHandler& handler) {
        StepUntil(
            [&] {
                return handler.MainGroup()->GoodViews().empty() &&
                       handler.AlternateGroup()->GoodViews().empty();
            },
            engine::Seconds(10));
        StepFor(engine::Seconds(1));
    }

    std::unique_ptr<GameDataProvider> record;
    CatalogueContentContainerAdapter containers;
};
