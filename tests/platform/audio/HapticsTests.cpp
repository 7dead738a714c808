/*
 * Drives the haptics controller against a recording device and compares what the device received
 * with what was asked for. The controller is reached through the locator or Instance(), and its
 * on/off state and fallback kind live in Prefs, so tests that need a stored value write it before
 * they first touch the controller. Single presets arrive at the device as a kind or as a constant
 * haptic, while patterns are turned into clip text by the factory and arrive as a clip. The
 * recorder keeps entries in playing order, which lets the tests check both that something played
 * and that nothing did.
 */
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/storage/Prefs.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/audio/QuarloHapticsFactory.h"
#include "platform/locator/QO.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"

namespace {

using Op = RecordingHaptics::Op;

class HapticsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        device.Install();
    }
    RecordingHaptics& Recorded() { return device.Haptics(); }

    FakeDevice device;
};

// Numbers written with a decimal comma, as in many languages.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Installs a comma locale as the global C++ locale for its lifetime.
class CommaLocale {
public:
    // One initialiser does both jobs: std::locale::global installs the comma locale and returns
    // the one it replaced. The locale takes ownership of the new facet through its reference
    // count, so nothing here deletes it.
    CommaLocale()
        : m_previous(std::locale::global(std::locale(std::locale(), new CommaDecimals))) {}
    // Restoring matters because the global locale belongs to the whole process; left in place, the
    // comma would reach later tests.
    ~CommaLocale() { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

}  // namespace

TEST_F(HapticsTest, AFreshInstallStartsOnStoresItAndSetsTheFallback) {
    QuarloHapticsController& haptics = QO::C().Haptics();
    EXPECT_EQ(&haptics, &QuarloHapticsController::Instance());
    EXPECT_TRUE(haptics.IsHapticsEnabled());
    // The default -5 is neither on (1) nor off (0), so a key that was never written can't pass for
    // a stored state.
    EXPECT_EQ(engine::Prefs::Store().GetInt("HapticsEnabled", -5), 1);
    EXPECT_EQ(Recorded().Fallback(), device::HapticKind::LightImpact);
    EXPECT_TRUE(Recorded().Entries().empty());
}

TEST_F(HapticsTest, TheStoredFallbackReachesTheDevice) {
    // Has to be stored before Instance() is called, since that call is the only step between the
    // stored 6 and the kind expected on the device.
    engine::Prefs::Store().SetInt("HapticsFallback", 6);
    QuarloHapticsController::Instance();
    EXPECT_EQ(Recorded().Fallback(), device::HapticKind::HeavyImpact);
}

TEST_F(HapticsTest, AStoredTwoIsReadAsOffStoredAsZeroAndNothingPlaysWhileOff) {
    engine::Prefs::Store().SetInt("HapticsEnabled", 2);
    QuarloHapticsController& haptics = QuarloHapticsController::Instance();
    EXPECT_FALSE(haptics.IsHapticsEnabled());
    EXPECT_EQ(engine::Prefs::Store().GetInt("HapticsEnabled", -5), 0);

    // Tries the three ways to play: by kind, by preset and by pattern. Each has to respect the
    // switch by itself.
    haptics.PlayPreset(HapticPresetKind::Success);
    haptics.PlayPreset(QuarloHapticPreset(1, 0.5f, 0.2f));
    haptics.PlayPattern(QuarloHapticPattern(std::vector{QuarloHapticPreset(1, 1, 0.1f)}));
    EXPECT_TRUE(Recorded().Entries().empty());

    haptics.SetEnableState(true);
    EXPECT_EQ(engine::Prefs::Store().GetInt("HapticsEnabled", -5), 1);
    haptics.PlayPreset(HapticPresetKind::Success);
    // Exactly one entry also shows that the haptics requested while off were dropped, not queued
    // until the switch came on.
    ASSERT_EQ(Recorded().Entries().size(), 1u);
    EXPECT_EQ(Recorded().Entries()[0].kind, device::HapticKind::Success);
}

TEST_F(HapticsTest, SwitchingOffStopsAHapticInProgress) {
    QuarloHapticsController& haptics = QuarloHapticsController::Instance();
    // The arguments are amplitude, frequency and duration, so this haptic lasts 2.0 and is still
    // running when the switch goes off. The recorder then holds the haptic at index 0 and the stop
    // at index 1.
    haptics.PlayPreset(QuarloHapticPreset(1, 0.5f, 2.0f));
    haptics.SetEnableState(false);
    ASSERT_EQ(Recorded().Entries().size(), 2u);
    EXPECT_EQ(Recorded().Entries()[1].op, Op::Stop);
    EXPECT_EQ(engine::Prefs::Store().GetInt("HapticsEnabled", -5), 0);
}

TEST_F(HapticsTest, TheClipTextCarriesEachPresetsTimeAndAmplitudeWithDecimalPoints) {
    // Each duration becomes the point's own time and is not added up: 0.1 and 0.25 stay 0.1 and
    // 0.25, where a running sum would give 0.35 for the second. The amplitudes 0.5 and 1.0 are
    // copied, and the frequencies 0.3 and 0.7 are left out.
    const std::vector<QuarloHapticPreset> presets = {QuarloHapticPreset(0.5f, 0.3f, 0.1f),
                                                     QuarloHapticPreset(1.0f, 0.7f, 0.25f)};
    const std::string plain = QuarloHapticsFactory::PatternToString(presets);
    std::string underComma;
    {
        // Formatting that follows the global locale would write 0,1 for 0.1 here, which is not a
        // valid JSON number. The inner block limits the comma to these calls, so the parsing below
        // runs under the previous locale.
        CommaLocale comma;
        underComma = QuarloHapticsFactory::PatternToString(presets);
        EXPECT_EQ(QuarloHapticsFactory::FormattedValue(0.1f), 0.1f);
    }
    EXPECT_EQ(underComma, plain);

    const engine::Json clip = engine::Json::parse(plain);
    EXPECT_EQ(clip["version"], engine::Json::parse(R"({"major":1,"minor":0,"patch":0})"));
    const engine::Json& points = clip["signals"]["continuous"]["envelopes"]["amplitude"];
    ASSERT_EQ(points.size(), 2u);
    // Comparing dumped text also pins the digits: 0.1f widened to double is about 0.10000000149,
    // which would not match 0.1.
    EXPECT_EQ(points[0].dump(), R"({"time":0.1,"amplitude":0.5})");
    EXPECT_EQ(points[1], engine::Json::parse(R"({"time":0.25,"amplitude":1})"));
    EXPECT_EQ(plain.find("frequency"), std::string::npos);

    // The bytes are the text and nothing more; a terminating zero would make the rebuilt string
    // one character longer and fail the comparison.
    const std::vector<uint8_t> bytes = QuarloHapticsFactory::PatternToByteArray(presets);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), plain);
}

TEST_F(HapticsTest, PlayingAPatternLoadsItsClipAndPlaysItOnce) {
    QuarloHapticsController& haptics = QuarloHapticsController::Instance();
    const std::vector<QuarloHapticPreset> presets = {QuarloHapticPreset(0.5f, 0, 0.1f)};
    haptics.PlayPattern(QuarloHapticPattern(presets));
    ASSERT_EQ(Recorded().Entries().size(), 1u);
    const auto& entry = Recorded().Entries()[0];
    EXPECT_EQ(entry.op, Op::Clip);
    EXPECT_FALSE(entry.loop);
    // The entry holds a clip handle, not the text, so the recorder is asked for the text loaded
    // under that handle.
    EXPECT_EQ(Recorded().ClipText(entry.clip), QuarloHapticsFactory::PatternToString(presets));
}

TEST_F(HapticsTest, EmptyPresetsAndPatterns) {
    // A null warning means that the preset warning must be absent; otherwise the given text must
    // be in the log.
    struct Case {
        const char* name;
        std::function<void(QuarloHapticsController&)> play;
        std::vector<Op> played;
        const char* warning;
    };
    // Empty means different things here. A preset with amplitude 0 but duration 0.2 still reaches
    // the device, and a pattern built from an empty list plays a clip, while a default-constructed
    // pattern is refused. Keep the empty-list case last, because the checks after the loop read
    // the entry it leaves behind.
    const std::vector<Case> cases = {
        {"all-zero preset",
         [](auto& h) { h.PlayPreset(QuarloHapticPreset(0, 0, 0)); },
         {},
         "Haptic preset is empty, haptics will not be played."},
        {"an all-zero Android preset beside an iOS one: silent here by design",
         [](auto& h) {
             h.PlayPreset(QuarloHapticPreset(0, 0, 0), QuarloHapticPreset(0.2f, 0.2f, 0.1f));
         },
         {},
         nullptr},
        {"both presets all-zero",
         [](auto& h) { h.PlayPreset(QuarloHapticPreset(0, 0, 0), QuarloHapticPreset(0, 0, 0)); },
         {},
         "Haptic preset is empty, haptics will not be played."},
        {"amplitude 0, duration 0.2",
         [](auto& h) { h.PlayPreset(QuarloHapticPreset(0, 0, 0.2f)); },
         {Op::Constant},
         nullptr},
        {"pattern without presets",
         [](auto& h) { h.PlayPattern(QuarloHapticPattern()); },
         {},
         "Haptic pattern is empty. Haptics will not be played for this clip."},
        {"pattern with an empty list",
         [](auto& h) { h.PlayPattern(QuarloHapticPattern(std::vector<QuarloHapticPreset>{})); },
         {Op::Clip},
         nullptr},
    };
    QuarloHapticsController& haptics = QuarloHapticsController::Instance();
    for (const Case& c : cases) {
        // Records and logs are cleared per case, so an entry or warning from one case can't
        // satisfy the next.
        Recorded().Clear();
        Logs().Clear();
        c.play(haptics);
        std::vector<Op> played;
        for (const auto& entry : Recorded().Entries())
            played.push_back(entry.op);
        EXPECT_EQ(played, c.played) << c.name;
        if (c.warning != nullptr) {
            EXPECT_TRUE(Logs().Contains(c.warning)) << c.name;
        } else {
            EXPECT_FALSE(Logs().Contains("Haptic preset is empty")) << c.name;
        }
    }
    // Still the entry of the last case: its clip is valid JSON whose amplitude envelope has no
    // points.
    const auto& clip = Recorded().Entries().at(0);
    const engine::Json text = engine::Json::parse(Recorded().ClipText(clip.clip));
    EXPECT_TRUE(text["signals"]["continuous"]["envelopes"]["amplitude"].empty());
}

// In both pair overloads the first argument is the Android choice. The second preset is 1 in all
// three fields, so any value taken from the wrong side would differ from 0.4, 0.6 or 0.3.
TEST_F(HapticsTest, PairsPlayTheAndroidChoice) {
    QuarloHapticsController& haptics = QuarloHapticsController::Instance();
    haptics.PlayPreset(HapticPresetKind::LightImpact, HapticPresetKind::SoftImpact);
    haptics.PlayPreset(QuarloHapticPreset(0.4f, 0.6f, 0.3f), QuarloHapticPreset(1, 1, 1));
    ASSERT_EQ(Recorded().Entries().size(), 2u);
    EXPECT_EQ(Recorded().Entries()[0].kind, device::HapticKind::LightImpact);
    const auto& constant = Recorded().Entries()[1];
    EXPECT_EQ(constant.op, Op::Constant);
    EXPECT_FLOAT_EQ(constant.amplitude, 0.4f);
    EXPECT_FLOAT_EQ(constant.frequency, 0.6f);
    EXPECT_FLOAT_EQ(constant.duration, 0.3f);
}
