#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/steps/GameStep.h"

class IGameDataProvider;
class IViewDirector;
namespace engine {
class Sprite;
}

// The step that builds the match table. Its init starts the download of
// the table's background (the current crafting tier's image) while the
// earlier steps run; its start has the view director build the table with
// that image and the match's table id, after triggering the in-app-message
// event "13". While reconnecting, or before "G1" stored the game's record,
// the start builds nothing; the reconnect builds the table instead (without
// the event). It comes after the matchmaking step in the match template.
// Main thread only.
class LoadTableGameStep : public GameStep {
public:
    // The in-app-message event of a match start.
    static constexpr const char* MATCH_START_IMS_EVENT = "13";

    // The current crafting tier's image paths; set by the crafting module.
    // Unset (or cleared with an empty function) means no crafting model:
    // the table keeps its own background. A later call replaces the hook.
    using TierImagesHook = std::function<std::vector<std::string>()>;
    static void SetTierImagesHook(TierImagesHook hook);

    // Keeps the record (null when the context is not one) and starts
    // LoadBackgroundAsset without waiting for it.
    void InitStep(IGameDataProvider* context) override;
    // Triggers event "13" and builds the table; see above. The context is
    // not read.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // Downloads the background first when there is none, then builds the
    // table (which does nothing when it stands) with the record's game id.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;
    // Destroys the table through the view director; nothing without one.
    void DestroyImmediate(const std::any& context) override;

    // Picks the tier's image (the only path, else the second) and downloads
    // it from the default content host; nothing without a tier image. A
    // failed download leaves the background null.
    engine::Task<void> LoadBackgroundAsset();

    const std::shared_ptr<engine::Sprite>& BackgroundSprite() const { return backgroundSprite; }
    IViewDirector* _viewDirector() const;

protected:
    IGameDataProvider* _gameDataProvider = nullptr;
    std::shared_ptr<engine::Sprite> backgroundSprite;

private:
    engine::Task<void> StartBody();
    engine::Task<void> ReconnectBody(std::shared_ptr<ReconnectCommandDTO> dto);
    engine::Task<void> LoadBackgroundBody();
    static TierImagesHook& TierImages();
};
