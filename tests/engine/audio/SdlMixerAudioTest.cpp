/*
 * Runs the SDL_mixer backend without sound hardware by choosing SDL's dummy driver through the
 * environment. The fixture writes a short tone to disk, and the tests open a backend, send play
 * requests by source id and ask which ids are sounding. Clips are found through a custom resolver,
 * through their own file or through bytes in memory. The last tests choose drivers or devices that
 * cannot open, where Open must return the silent backend. Environment changes are undone so they
 * do not reach later tests.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AlsaMessages.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

namespace {

// A mono 16-bit PCM WAV file of a 440 Hz tone.
void WriteWav(const std::filesystem::path& file, double seconds) {
    // For 2 seconds this gives 44100 samples, or 88200 bytes of data at 2 bytes each.
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // The helpers write values in the machine's own byte order, and WAV fields are little-endian,
    // so a little-endian host is assumed.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: the header has 44, so 36 remain,
    // plus the data.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes: PCM, one channel, the sample rate, bytes per second, bytes per
    // sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The peak of 8000 fits well within 16 bits. The value goes through the signed type first,
    // because converting a negative floating-point number straight to an unsigned type is
    // undefined.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(
            static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159 * 440 / rate))));
}

// Runs on SDL's dummy audio driver, which mixes without a device.
class SdlMixerAudioTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The text is copied because the pointer from getenv may not survive the setenv below. An
        // empty optional records that the variable was not set, so TearDown removes it instead of
        // setting it to an empty string.
        const char* old = std::getenv("SDL_AUDIODRIVER");
        m_oldDriver = old ? std::optional<std::string>(old) : std::nullopt;
        // Set before a backend is opened, since SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteWav(PersistentDir() / "tone.wav", 2.0);
    }
    void TearDown() override {
        if (m_oldDriver)
            setenv("SDL_AUDIODRIVER", m_oldDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        EngineFixture::TearDown();
    }

    std::unique_ptr<engine::AudioBackend> OpenMixer() {
        // Captured by value, since the resolver is called after this function has returned.
        const auto dir = PersistentDir();
        return engine::SdlMixerAudio::Open(
            [dir](const engine::AudioClip& clip) -> std::optional<std::filesystem::path> {
                // The one name with no path at all. Other names always get a path, whether or not
                // the file exists, which gives the tests two different ways to fail.
                if (clip.Name() == "Missing")
                    return std::nullopt;
                return dir / (clip.Name() + ".wav");
            });
    }

    static engine::AudioPlayRequest Request(int64_t source, const std::string& clip,
                                            bool loop = false) {
        engine::AudioPlayRequest r;
        r.sourceId = source;
        r.objectPath = "Speaker" + std::to_string(source);
        // The stated length matches the tone file written in SetUp.
        r.clip = std::make_shared<engine::AudioClip>(clip, engine::Seconds(2));
        r.loop = loop;
        return r;
    }

    std::optional<std::string> m_oldDriver;
};

TEST_F(SdlMixerAudioTest, VoicesPlayPauseAndStopPerSource) {
    auto backend = OpenMixer();
    // Open can also return the silent backend, so the cast proves that the mixer really started.
    auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr);

    mixer->Play(Request(7, "tone"));
    mixer->Play(Request(8, "tone", true));
    EXPECT_TRUE(mixer->IsSounding(7));
    EXPECT_TRUE(mixer->IsSounding(8));
    mixer->Pause(7);
    // A paused voice does not count as sounding, unlike a muted one.
    EXPECT_FALSE(mixer->IsSounding(7));
    EXPECT_TRUE(mixer->IsSounding(8));
    mixer->UnPause(7);
    EXPECT_TRUE(mixer->IsSounding(7));
    mixer->SetMute(7, true);
    mixer->SetVolume(8, 0.25f);
    EXPECT_TRUE(mixer->IsSounding(7));  // muted voices still run
    mixer->Stop(7);
    EXPECT_FALSE(mixer->IsSounding(7));
    EXPECT_TRUE(mixer->IsSounding(8));

    // Calls for voices that never played are harmless.
    mixer->Stop(99);
    mixer->Pause(99);
    mixer->UnPause(99);
    EXPECT_FALSE(mixer->IsSounding(99));
}

TEST_F(SdlMixerAudioTest, ChannelsGrowWithTheSourcesPlayingAtOnce) {
    auto backend = OpenMixer();
    auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr);
    for (int64_t id = 1; id <= 40; ++id)
        mixer->Play(Request(id, "tone"));
    // SDL_mixer has 8 channels by default, so 40 sources at once need the backend to allocate
    // more.
    EXPECT_GE(mixer->ChannelCount(), 40);
    for (int64_t id = 1; id <= 40; ++id)
        EXPECT_TRUE(mixer->IsSounding(id)) << id;
    // Playing again on the same source replaces its sound on its channel.
    const int channels = mixer->ChannelCount();
    mixer->Play(Request(3, "tone"));
    EXPECT_EQ(mixer->ChannelCount(), channels);
}

TEST_F(SdlMixerAudioTest, AClipWithoutSoundIsSilentWithOneWarn) {
    auto backend = OpenMixer();
    auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr);
    mixer->Play(Request(1, "Missing"));
    mixer->Play(Request(1, "Missing"));
    mixer->Play(Request(2, "garbage"));  // resolves to a file that is not there
    EXPECT_FALSE(mixer->IsSounding(1));
    EXPECT_FALSE(mixer->IsSounding(2));
    // The repeated request for the same clip adds no line, so three requests give two warnings,
    // one for each clip.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 2u);
}

TEST_F(SdlMixerAudioTest, DefaultResolverPlaysTheClipsOwnFile) {
    auto backend = engine::SdlMixerAudio::Open();
    auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr);
    engine::AudioPlayRequest r = Request(5, "unused");
    // Opened without a resolver, the backend uses the clip's file, so this clip replaces the one
    // that Request made.
    r.clip = std::make_shared<engine::AudioClip>("Tone", PersistentDir() / "tone.wav",
                                                 engine::Seconds(2));
    mixer->Play(r);
    EXPECT_TRUE(mixer->IsSounding(5));
}

// A clip from a bundle archive has no file on disk: it plays from its bytes,
// and the name it has inside the archive is never opened as a path.
TEST_F(SdlMixerAudioTest, AClipWithItsOwnBytesPlaysFromThem) {
    auto backend = engine::SdlMixerAudio::Open();
    auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr);
    std::ifstream in(PersistentDir() / "tone.wav", std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    engine::AudioPlayRequest r = Request(6, "unused");
    auto clip = std::make_shared<engine::AudioClip>("Tone", "snd/tone.wav", engine::Seconds(2));
    clip->SetEncodedData(std::make_shared<const std::vector<uint8_t>>(bytes));
    r.clip = clip;
    mixer->Play(r);
    EXPECT_TRUE(mixer->IsSounding(6));
}

TEST_F(SdlMixerAudioTest, NoDeviceFallsBackToSilenceWithOneInfoLine) {
    // Overrides the dummy driver from SetUp; TearDown puts back the value from before the test.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto backend = engine::SdlMixerAudio::Open();
    EXPECT_NE(dynamic_cast<engine::SilentAudio*>(backend.get()), nullptr);
    EXPECT_TRUE(Logs().Contains("sound is off"));
    EXPECT_EQ(Logs().Count(engine::LogType::Log), 1u);
    // The fallback takes the same calls as the mixer, so callers need no check for missing sound.
    backend->Play(Request(1, "tone"));
    backend->Stop(1);
}

// ALSA with a device that does not exist complains on any machine, sound
// card or not: its lines become Debug lines, and stderr stays clean.
TEST_F(SdlMixerAudioTest, AlsaComplaintsAreDebugLinesNotConsoleText) {
    // False means there is no ALSA library whose messages could be routed, so the test has nothing
    // to check.
    if (!engine::AlsaMessages::RouteToDebugLog())
        GTEST_SKIP() << "libasound is not installed";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const char* oldDevice = std::getenv("AUDIODEV");
    const std::optional<std::string> keptDevice =
        oldDevice ? std::optional<std::string>(oldDevice) : std::nullopt;
    setenv("AUDIODEV", "gondel-no-such-device", 1);
    const auto errFile = PersistentDir() / "stderr.txt";
    std::fflush(stderr);
    // Descriptor 2 itself is redirected, so text printed by C libraries is caught too. The
    // duplicate keeps the old target so that it can be put back.
    const int savedErr = ::dup(2);
    const int errFd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(errFd, 2);
    auto backend = engine::SdlMixerAudio::Open();
    // Flushed before the descriptor is restored, so that buffered text still lands in the file.
    std::fflush(stderr);
    ::dup2(savedErr, 2);
    ::close(savedErr);
    ::close(errFd);
    // Restored before the checks, because an early exit would otherwise leave the variable set for
    // later tests; TearDown only looks after the driver variable.
    if (keptDevice)
        setenv("AUDIODEV", keptDevice->c_str(), 1);
    else
        unsetenv("AUDIODEV");

    EXPECT_NE(dynamic_cast<engine::SilentAudio*>(backend.get()), nullptr);
    EXPECT_TRUE(Logs().Contains("sound is off"));
    int plain = 0;
    bool alsaDebug = false;
    for (const auto& line : Logs().Lines()) {
        // A true condition adds 1, so this counts the ordinary lines. Exactly one is expected, the
        // notice that sound is off, while the ALSA lines carry the debug flag.
        plain += line.type == engine::LogType::Log && !line.isDebug;
        alsaDebug |= line.isDebug && line.message.find("ALSA lib ") == 0;
    }
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(alsaDebug);
    std::ifstream err(errFile);
    const std::string printed{std::istreambuf_iterator<char>(err), {}};
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
