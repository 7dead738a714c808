// An audio source authored in a template plays the catalogue's clip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTemplate.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudio.h"

using namespace engine;

namespace {

class AudioDataTest : public EngineFixture {};

TEST_F(AudioDataTest, AClipByCatalogueKeyPlaysForItsCatalogueLength) {
    auto recording = std::make_unique<RecordingAudio>();
    // Ownership moves to the audio system in the next line, so this raw pointer is kept for the
    // checks and is valid only while that backend is installed.
    RecordingAudio* audio = recording.get();
    World().System<AudioSystem>().SetBackend(std::move(recording));
    // The template gives just the key, the volume and the loop flag. The clip's file name and
    // length checked below must therefore come from the catalogue.
    std::shared_ptr<DataTemplate> parsed = DataTemplate::Parse(R"({ "format": "gondel-template/1",
      "root": { "name": "Popup", "components": [ { "type": "engine.AudioSource",
        "fields": { "clip": { "asset": "Sounds/Click" }, "volume": 0.5, "loop": false } } ] } })",
                                                               "sound.tpl.json");
    ASSERT_NE(parsed, nullptr);
    GameObject* popup = parsed->Instantiate(nullptr);
    ASSERT_NE(popup, nullptr);
    AudioSource& source = *popup->GetComponent<AudioSource>();
    ASSERT_NE(source.Clip(), nullptr);
    EXPECT_EQ(source.Clip()->Name(), "Sounds/Click") << "a catalogue clip is named by its key";
    EXPECT_EQ(source.Clip()->File().filename(), "click.wav");
    EXPECT_EQ(source.Clip()->Length(), Milliseconds(420));
    EXPECT_EQ(source.Volume(), 0.5f);

    Step();
    source.Play();
    EXPECT_THAT(*audio, Played("Sounds/Click"));
    EXPECT_TRUE(source.IsPlaying());
    // 430 ms is just past the clip's 420 ms, so a source that does not loop has ended. The default
    // length of one second would still be playing here.
    StepFor(Milliseconds(430));
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
