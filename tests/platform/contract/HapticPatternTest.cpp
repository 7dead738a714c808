/*
 * Checks that a HapticPattern splits its pulses into parallel arrays of amplitudes, times and
 * frequencies, both when built in code and when read from a JSON document.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ContractFixture.h"
#include "engine/data/DataFile.h"
#include "platform/contract/HapticPattern.h"

namespace {

using HapticPatternTest = ContractFixture;

}  // namespace

TEST_F(HapticPatternTest, ThreePulsesGiveThreeParallelArrays) {
    const HapticPattern pattern(
        {Haptic(0.2f, 0.05f, 100), Haptic(0.6f, 0.1f, 150), Haptic(1.0f, 0.2f, 200)});
    // The same index belongs to the same pulse in all three arrays: index 1 gives 0.6, 0.1 and
    // 150.
    EXPECT_EQ(pattern.Amplitudes(), (std::vector<float>{0.2f, 0.6f, 1.0f}));
    EXPECT_EQ(pattern.Times(), (std::vector<float>{0.05f, 0.1f, 0.2f}));
    EXPECT_EQ(pattern.Frequencies(), (std::vector<float>{100, 150, 200}));
    // A pattern without pulses gives empty arrays.
    EXPECT_TRUE(HapticPattern().Amplitudes().empty());
}

TEST_F(HapticPatternTest, APatternSetInContentReadsItsPulsesInOrder) {
    auto pattern = engine::DataFile::ParseAs<HapticPattern>(
        R"({ "format": "gondel-data/1", "type": "HapticPattern", "fields": { "haptics": [
               { "amplitude": 0.5, "time": 0.1, "frequency": 120 },
               { "amplitude": 0.9, "time": 0.3, "frequency": 80 } ] } })",
        "pattern.data.json");
    ASSERT_NE(pattern, nullptr);
    // The floats are compared exactly, so 0.9 in the document must become the same float as 0.9f.
    EXPECT_EQ(pattern->Amplitudes(), (std::vector<float>{0.5f, 0.9f}));
    EXPECT_EQ(pattern->Times(), (std::vector<float>{0.1f, 0.3f}));
    EXPECT_EQ(pattern->Frequencies(), (std::vector<float>{120, 80}));
}
