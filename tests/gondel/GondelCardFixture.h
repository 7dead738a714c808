#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardgame/cards/CardTableFixture.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/InputService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/Templates.h"
#include "engine/data/AssetResolver.h"
#include "gondel/flow/match/GondelFixture.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "support/RecordingAudio.h"

// Gondel cards from the shipped template "GondelCard" on a table with the
// three camera canvases, the table's input service (the global pointer-up)
// and its asset service on the shipped card art; sounds go to a recording
// backend, haptics to the fake device.
class GondelCardFixture : public GondelFixtureOn<CardTableFixture> {
protected:
    void SetUp() override {
        GondelFixtureOn<CardTableFixture>::SetUp();
        // The card table read the test assets' catalogue first; the shipped
        // one joins it.
        engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets" /
                                       "catalog.json");
        auto backend = std::make_unique<RecordingAudio>();
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        auto art = engine::AssetResolver::Resolve<engine::DataAsset>("GondelCardArt");
        ASSERT_NE(art, nullptr);
        BuildTable();
        ServiceProvider* provider = ServiceProvider::Instance();
        ASSERT_NE(provider, nullptr);
        engine::GameObject* services = engine::GameObject::Create("TableInput");
        input = &services->AddComponent<InputService>();
        input->Register();
        provider->InputService = engine::Ref<InputService>(input);
        assets = &services->AddComponent<AssetsService>();
        assets->_gameAssetsProvider = GameAssetsProvider::FromDataAsset(*art);
        provider->AssetsService = engine::Ref<AssetsService>(assets);
        Step();
    }

    // A card of the template at (x, y) from the centre of its parent (the
    // Default canvas unless given), showing `text` (type letter then value,
    // "R7"; "" for none).
    GondelCardPresenter& MakeGondelCard(const std::string& text, engine::Vector2 at = {0, 0},
                                        engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::Instantiate(
            "GondelCard", parent != nullptr ? parent : &DefaultCanvas().Transform());
        EXPECT_NE(object, nullptr);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        auto* presenter = object->GetComponent<GondelCardPresenter>();
        EXPECT_NE(presenter, nullptr);
        if (!text.empty())
            presenter->InitView(Card(text.substr(1), text.substr(0, 1)));
        presenter->SetOriginalPosition({at, 0}, {0, 0, 0}, {1, 1, 1});
        return *presenter;
    }

    static GondelCardView& ViewOf(const GondelCardPresenter& card) { return *card.CardView(); }

    // A child of the card by its path under the card's root ("CardView/Holder/Outline").
    static engine::GameObject* Child(const GondelCardPresenter& card, const std::string& path) {
        engine::Transform* found = card.Transform().FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }

    engine::Vector2 CentreOf(const GondelCardPresenter& card) {
        return ScreenOf(ViewOf(card).Transform().Position());
    }

    RecordingAudio* audio = nullptr;
    InputService* input = nullptr;
    AssetsService* assets = nullptr;
};
