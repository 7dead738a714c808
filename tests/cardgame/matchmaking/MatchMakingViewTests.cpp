// The matchmaking view base and the sound trigger, with a recording audio
// backend behind the platform's audio controller.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/animations/TriggerSoundView.h"
#include "cardgame/matchmaking/MatchMakingView.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudio.h"

namespace {

class MatchMakingViewTest : public EngineFixture {};

}  // namespace

TEST_F(MatchMakingViewTest, TheStateMessageIsWrittenOnlyWhereThereIsOne) {
    // Has no text component assigned, so the calls on it show what the view base does by itself:
    // messages and initialisation pass quietly, UpdateView throws.
    auto& bare = engine::GameObject::Create("Bare")->AddComponent<MatchMakingView>();
    bare.UpdateStateMessage("Looking for a player");  // no text: nothing happens
    bare.InitializeView(std::any(42));
    EXPECT_THROW(bare.UpdateView(std::any()), std::logic_error);
    engine::Task<void> shown = bare.ShowPlayersFound(1.5f, 3, "Opponent");
    // Complete as soon as the call returns: the base does not wait out the 1.5 seconds it is
    // given.
    EXPECT_TRUE(shown.Completed());

    auto& view = engine::GameObject::Create("View")->AddComponent<MatchMakingView>();
    engine::Text& text = engine::GameObject::Create("State")->AddComponent<engine::Text>();
    view.SetStateMessage(&text);
    EXPECT_EQ(view.StateMessage(), &text);
    view.UpdateStateMessage("Looking for a player");
    EXPECT_EQ(text.GetText(), "Looking for a player");
}

TEST_F(MatchMakingViewTest, TheSoundTriggerPlaysItsKey) {
    auto backend = std::make_unique<RecordingAudio>();
    // Taken before the move below: the audio system then owns the backend, and this reference is
    // the test's only way to it.
    RecordingAudio& audio = *backend;
    World().System<engine::AudioSystem>().SetBackend(std::move(backend));
    const auto dir = PersistentDir() / "sounds";
    ASSERT_TRUE(engine::Files::CreateDirectories(dir));
    // The clip's content does not matter here, since only the played key is compared.
    ASSERT_TRUE(engine::Files::WriteText(dir / "deal.ogg", "OggS"));
    ASSERT_TRUE(engine::Files::WriteText(dir / "catalog.json", R"({ "format": "gondel-catalog/1",
        "entries": [ { "key": "CardDeal", "type": "AudioClip", "file": "deal.ogg",
                       "length": 0.2 } ] })"));
    // The key can be resolved only once the catalog is added, so this must come before PlaySound.
    engine::Assets::AddCatalogFile(dir / "catalog.json");

    auto& trigger = engine::GameObject::Create("Trigger")->AddComponent<TriggerSoundView>();
    trigger.PlaySound("CardDeal");
    // Gives the sound a few frames to load and start; it is not checked straight after the call.
    StepFrames(3);
    // The recorded name is the catalog key, not the file name "deal.ogg".
    EXPECT_EQ(audio.PlayedClips(), std::vector<std::string>{"CardDeal"});
}
