// The draw penalty's sounds: which burst sound each penalty size plays, and
// the sting of four cards at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GondelCardFixture.h"
#include "engine/core/GameObject.h"
#include "gondel/presentation/animations/GondelConsumeAnimationSoundController.h"

namespace {

using ::testing::ElementsAre;

class PenaltySoundsTest : public GondelCardFixture {
protected:
    std::vector<std::string> PlayedAfter(const std::function<void()>& play) {
        audio->Clear();
        play();
        // A sound starts once its clip is loaded, a few frames on.
        StepFor(engine::Seconds(0.05));
        return audio->PlayedClips();
    }
};

TEST_F(PenaltySoundsTest, EachPenaltySizePlaysItsBurstOnceAndFourCardsTheirSting) {
    auto& sounds = engine::GameObject::Create("Penalty")
                       ->AddComponent<GondelConsumeAnimationSoundController>();
    const char* expected[] = {"PlusTwoVFX", "PlusTwoVFX", "PlusFourVFX",  "PlusFourVFX",
                              "PlusSixVFX", "PlusSixVFX", "PlusEightVFX", "PlusEightVFX"};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_THAT(PlayedAfter([&] { sounds.PlayPlusTwoVFXSound(n); }),
                    ElementsAre(expected[n - 1]));
    }
    EXPECT_THAT(PlayedAfter([&] { sounds.PlayPlusTwoVFXSound(12); }), ElementsAre("PlusEightVFX"));
    EXPECT_THAT(PlayedAfter([&] { sounds.PlayPlusFourCardSound(); }),
                ElementsAre("IGB_PlusFour_Play"));
}

}  // namespace
