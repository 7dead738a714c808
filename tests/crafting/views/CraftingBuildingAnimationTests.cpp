#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingAttackVillageCamera.h"
#include "crafting/views/CraftingVillageCamera.h"
#include "engine/core/Destroy.h"

#include "VillageViewsFixture.h"

namespace {

class BuildingAnimationTest : public VillageViewsFixture {
protected:
    CraftingBuildingAnimation& Make() {
        MakeController();
        auto& building =
            engine::GameObject::Create("BuildAnimation")->AddComponent<CraftingBuildingAnimation>();
        building.buildAudioClip = buildClip;
        building.buildAwardAudioClip = awardClip;
        return building;
    }
    std::vector<double> TickTimes(double since) const {
        std::vector<double> times;
        for (const auto& call : haptics->calls)
            if (call.kind == "tick")
                times.push_back(std::round((call.at - since) * 100) / 100);
        return times;
    }
};

// The build tick comes at the start and every 0.2 s until the stop, with
// the default presets (an all-zero Android preset for the tick); the award
// once at the stop.
TEST_F(BuildingAnimationTest, TicksEveryIntervalUntilTheStopThenAwards) {
    CraftingBuildingAnimation& building = Make();
    Step();
    const double start = engine::ToSeconds(World().Times().unscaledTime);
    building.PlayLoopingBuildSoundAndHaptics();
    StepFor(engine::Seconds(0.7));
    building.StopBuildLoopAndPlayAwardSoundAndHaptics();
    StepFor(engine::Seconds(1));
    EXPECT_EQ(TickTimes(start), (std::vector<double>{0, 0.2, 0.4, 0.6}));
    ASSERT_EQ(haptics->Kinds(),
              (std::vector<std::string>{"tick", "tick", "tick", "tick", "award"}));
    const QuarloHapticPreset& tick = haptics->calls[0].preset;
    EXPECT_FLOAT_EQ(tick.Amplitude(), 0.2f);
    EXPECT_FLOAT_EQ(tick.Frequency(), 0.2f);
    EXPECT_FLOAT_EQ(tick.Duration(), 0.1f);
    const QuarloHapticPreset& award = haptics->calls.back().preset;
    EXPECT_FLOAT_EQ(award.Amplitude(), 0.471f);
    EXPECT_FLOAT_EQ(award.Frequency(), 0.471f);
    EXPECT_FLOAT_EQ(award.Duration(), 0.04f);
    EXPECT_EQ(sounds->Names(),
              (std::vector<std::string>{"play build looped", "stop build", "play award"}));
}

// A second start replaces the loop (one tick per interval, not two); a
// stop twice awards twice; a stop without a start awards once and no tick
// ever comes.
TEST_F(BuildingAnimationTest, RestartsReplaceTheLoopAndEveryStopAwards) {
    CraftingBuildingAnimation& building = Make();
    Step();
    building.StopBuildLoopAndPlayAwardSoundAndHaptics();
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(haptics->Kinds(), std::vector<std::string>{"award"});

    haptics->calls.clear();
    const double start = engine::ToSeconds(World().Times().unscaledTime);
    building.PlayLoopingBuildSoundAndHaptics();
    StepFor(engine::Seconds(0.1));
    building.PlayLoopingBuildSoundAndHaptics();
    StepFor(engine::Seconds(0.45));
    EXPECT_EQ(TickTimes(start), (std::vector<double>{0, 0.1, 0.3, 0.5}));
    building.StopBuildLoopAndPlayAwardSoundAndHaptics();
    building.StopBuildLoopAndPlayAwardSoundAndHaptics();
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(haptics->Kinds().size(), 6u);
    EXPECT_EQ(haptics->Kinds().back(), "award");
    EXPECT_EQ(haptics->Kinds()[4], "award");

    // The build clip stops with the object.
    sounds->calls.clear();
    engine::Destroy(&building.GameObject());
    Step();
    EXPECT_EQ(sounds->Names(), std::vector<std::string>{"stop build"});
}

class VillageCameraTest : public EngineFixture {};

// Each camera class publishes the camera of its object when created, sorts
// by world y, and reads null once that camera is gone.
TEST_F(VillageCameraTest, EachClassPublishesItsCameraUntilItIsDestroyed) {
    engine::GameObject* village = engine::GameObject::Create("VillageCamera");
    auto& villageCamera = village->AddComponent<engine::Camera>();
    village->AddComponent<CraftingVillageCamera>();
    engine::GameObject* attack = engine::GameObject::Create("AttackCamera");
    auto& attackCamera = attack->AddComponent<engine::Camera>();
    attack->AddComponent<CraftingAttackVillageCamera>();
    EXPECT_EQ(BaseCraftingVillageCamera::Instance(), &villageCamera);
    EXPECT_EQ(CraftingAttackVillageCamera::Instance(), &attackCamera);
    for (engine::Camera* camera : {&villageCamera, &attackCamera}) {
        EXPECT_EQ(camera->GetTransparencySortMode(), engine::TransparencySortMode::CustomAxis);
        EXPECT_EQ(camera->TransparencySortAxis().y, 1);
        EXPECT_EQ(camera->TransparencySortAxis().x, 0);
        EXPECT_EQ(camera->TransparencySortAxis().z, 0);
    }
    engine::Destroy(village);
    Step();
    EXPECT_EQ(BaseCraftingVillageCamera::Instance(), nullptr);
    EXPECT_EQ(CraftingAttackVillageCamera::Instance(), &attackCamera);
    engine::Destroy(attack);
    Step();
    EXPECT_EQ(CraftingAttackVillageCamera::Instance(), nullptr);
}

}  // namespace
