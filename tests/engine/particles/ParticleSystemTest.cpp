// Particle systems simulated on the manual clock.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// At the fixture's rate of 10 per second, one step of this length emits exactly one particle,
// which keeps the expected counts whole numbers.
constexpr Duration kTenth = Milliseconds(100);

class ParticleSystemTest : public EngineFixture {
protected:
    // 10 per second for 1 s, each living 0.5 s; not started on its own.
    ParticleSystem& MakeSystem(const char* name, Transform* parent = nullptr) {
        auto& s = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        s.SetPlayOnAwake(false);
        s.SetLoop(false);
        s.SetDuration(1);
        s.SetEmissionRate(10);
        // Both ends are equal, so each particle lives exactly five steps of kTenth. Tests that
        // need a spread set their own range.
        s.SetStartLifetime({0.5f, 0.5f});
        s.SetStartSpeed({1, 2});
        return s;
    }
};

TEST_F(ParticleSystemTest, PlayEmitsAtItsRateAndARunEndsWhenTheLastParticleDies) {
    ParticleSystem& s = MakeSystem("Sparks");
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    StepFrames(3, kTenth);
    EXPECT_EQ(s.ParticleCount(), 3);
    StepFrames(7, kTenth);  // 1 s: emission ends; the last 5 live on
    // Ten particles came out, one a step. A new one has age 0 in its own step, so the last five
    // are aged 0 to 0.4 s and the fifth has just reached 0.5 s and died.
    EXPECT_EQ(s.ParticleCount(), 5);
    EXPECT_FALSE(s.IsEmitting());
    EXPECT_TRUE(s.IsAlive());
    StepFrames(5, kTenth);
    EXPECT_EQ(s.ParticleCount(), 0);
    EXPECT_FALSE(s.IsAlive());
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(ParticleSystemTest, StopEmittingKeepsTheParticlesAndStopAndClearDropsThem) {
    ParticleSystem& a = MakeSystem("A");
    ParticleSystem& b = MakeSystem("B");
    a.Play();
    b.Play();
    StepFrames(4, kTenth);
    // Both systems hold four particles aged 0 to 0.3 s at this point, so any difference below
    // comes from the stop behaviour alone.
    a.Stop(true, StopBehavior::StopEmitting);
    b.Stop(true, StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(a.IsAlive()) << "alive until its last particle dies";
    EXPECT_EQ(a.ParticleCount(), 4);
    EXPECT_EQ(b.ParticleCount(), 0);
    EXPECT_FALSE(b.IsAlive());
    StepFrames(2, kTenth);
    // Two steps bring the oldest particle from 0.3 s to its 0.5 s limit; the next one is at 0.4 s.
    EXPECT_EQ(a.ParticleCount(), 3) << "no new ones; the first one died";
    StepFrames(4, kTenth);
    EXPECT_FALSE(a.IsAlive());

    a.Play();
    StepFrames(2, kTenth);
    a.Pause();
    const int paused = a.ParticleCount();
    // One second is twice a particle's life, so an unchanged count shows that a pause halts ageing
    // as well as emission.
    StepFrames(10, kTenth);
    EXPECT_EQ(a.ParticleCount(), paused);
    a.Clear();
    EXPECT_EQ(a.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsDelayAndLoopsCountPerCycle) {
    ParticleSystem& s = MakeSystem("Pops");
    s.SetEmissionRate(0);
    s.SetLoop(true);
    s.SetStartDelay(0.3f);
    // Listed out of time order on purpose of the check: the burst at 0 must still fire before the
    // one at 0.5 s.
    s.SetBursts({{0.5f, 4}, {0, 2}});
    // Ten seconds outlasts the test, so no particle dies and the counts below simply add up.
    s.SetStartLifetime({10, 10});
    s.Play();
    StepFrames(2, kTenth);
    EXPECT_EQ(s.ParticleCount(), 0) << "still in the delay";
    StepFrames(1, kTenth);
    EXPECT_EQ(s.ParticleCount(), 2) << "the burst at 0";
    StepFrames(5, kTenth);
    // At 0.8 s the cycle is 0.5 s old, since the delay took 0.3 s: 2 + 4 = 6.
    EXPECT_EQ(s.ParticleCount(), 6);
    StepFrames(5, kTenth);  // the next cycle
    // At 1.3 s the 1 s cycle starts again and only the burst at 0 is due, giving 6 + 2 = 8. The
    // start delay is not repeated, or this burst would come later.
    EXPECT_EQ(s.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildren) {
    ParticleSystem& parent = MakeSystem("Parent");
    ParticleSystem& child = MakeSystem("Child", &parent.GameObject().Transform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    StepFrames(3, kTenth);
    EXPECT_EQ(child.ParticleCount(), 3);
    // False limits the call to the parent's own system, so the child plays on.
    parent.Stop(false);
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(true, StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_FALSE(parent.IsAlive());
    // Only the child is started, so the parent has no particles of its own when its state is asked
    // for below.
    child.Play(false);
    StepFrames(1, kTenth);
    EXPECT_TRUE(parent.IsAlive()) << "alive through its child";
    EXPECT_FALSE(parent.IsAlive(false));
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameRun) {
    auto run = [&](uint32_t seed) {
        ParticleSystem& s = MakeSystem("Seeded");
        // The seed is set before Play so that it governs the whole run.
        s.SetSeed(seed);
        s.SetStartLifetime({0.2f, 0.9f});
        s.SetStartSize({1, 4});
        s.Play();
        std::vector<float> trace;
        for (int i = 0; i < 15; ++i) {
            Step(kTenth);
            trace.push_back(static_cast<float>(s.ParticleCount()));
            // Counts alone could agree by chance; position and size also bring the random
            // direction, speed and size into the comparison.
            for (const auto& p : s.Particles())
                trace.push_back(p.position.x + p.size);
        }
        return trace;
    };
    const auto first = run(7);
    // Compared as exact floats. The system of the first run still exists during this one, so it
    // must not disturb the new system's random sequence.
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, GravityPullsAndTheCapHolds) {
    ParticleSystem& s = MakeSystem("Heavy");
    s.SetStartSpeed({0, 0});
    s.SetGravity({0, -10, 0});
    s.SetBursts({{0, 1}});
    s.SetEmissionRate(0);
    s.SetStartLifetime({5, 5});
    s.Play();
    // The first step emits the particle at age 0, and the other ten move it for 1 s.
    StepFrames(11, kTenth);
    ASSERT_EQ(s.ParticleCount(), 1);
    // Speed is updated before position, so the steps add 0.1 * (1 + 2 + ... + 10) = 5.5 units; the
    // exact curve would give 5.
    EXPECT_NEAR(s.Particles()[0].position.y, -5.5f, 1e-3) << "semi-implicit Euler over 1 s";

    s.SetMaxParticles(50000);
    EXPECT_EQ(s.MaxParticles(), ParticleSystem::kMaxParticlesCap);
    EXPECT_TRUE(Logs().Contains("over the cap"));
    ParticleSystem& capped = MakeSystem("Capped");
    capped.SetMaxParticles(5);
    capped.SetEmissionRate(1000);
    capped.Play();
    // The rate asks for about 100 particles a step, and none dies within 0.3 s, so only the cap
    // can hold the count at 5.
    StepFrames(3, kTenth);
    EXPECT_EQ(capped.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, ARunningSystemCountsAsAVisualChangeAndAStoppedOneDoesNot) {
    ParticleSystem& s = MakeSystem("Glow");
    s.Play();
    Step(kTenth);
    // The counter is shared by everything visual, so only its change over a step means something,
    // not its value.
    uint64_t before = Graphic::VisualChangeCount();
    Step(kTenth);
    EXPECT_GT(Graphic::VisualChangeCount(), before);
    s.Stop(true, StopBehavior::StopEmittingAndClear);
    // Lets the change caused by clearing the particles pass before the counter is read again.
    Step(kTenth);
    before = Graphic::VisualChangeCount();
    StepFrames(3, kTenth);
    EXPECT_EQ(Graphic::VisualChangeCount(), before);
}

TEST_F(ParticleSystemTest, TemplateFieldsWithBadValuesGetAWarnAndASafeValue) {
    struct Case {
        const char* json;
        const char* warning;
    };
    const Case cases[] = {
        {R"({"maxParticles": -5})", "is negative"},
        {R"({"maxParticles": 99999999})", "over the cap"},
        {R"({"maxParticles": "many"})", "expected an integer"},
        {R"({"duration": -1})", "duration must be positive"},
        {R"({"emissionRate": -3})", "emission rate cannot be negative"},
        {R"({"bursts": [{"time": 0, "count": -4}]})", "negative count"},
        {R"({"startLifetime": {"min": -1, "max": 2}})", "lifetime cannot be negative"},
        {R"({"startSize": {"min": 1, "max": "big"}})", "found a string"},
    };
    const TypeInfo* info = Types::Global().Find("engine.ParticleSystem");
    ASSERT_NE(info, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Without this, a warning left by an earlier case could satisfy the check for this one.
        Logs().Clear();
        ParticleSystem& s = MakeSystem("Data");
        FieldReader reader("bad.tpl.json", nullptr);
        const nlohmann::json fields = nlohmann::json::parse(c.json);
        // Goes through the registered field readers rather than the setters, the way values from
        // data reach a component.
        for (const auto& [name, value] : fields.items()) {
            const FieldInfo* field = info->FindField(name);
            ASSERT_NE(field, nullptr);
            field->read(&s, value, reader);
        }
        EXPECT_TRUE(Logs().Contains(c.warning));
        // These limits are checked in every case, whichever field was bad. Zero particles and a
        // zero rate are allowed, but the duration must stay above zero.
        EXPECT_GE(s.MaxParticles(), 0);
        EXPECT_LE(s.MaxParticles(), ParticleSystem::kMaxParticlesCap);
        EXPECT_GT(s.Duration(), 0);
        EXPECT_GE(s.EmissionRate(), 0);
        s.Play();
        StepFrames(3, kTenth);
        EXPECT_LE(s.ParticleCount(), s.MaxParticles());
    }
}

}  // namespace

TEST_F(ParticleSystemTest, TheDestroyStopActionRemovesTheObjectOnceItsRunHasEnded) {
    struct Case {
        const char* name;
        bool loop;
        bool stopAfterHalfASecond;
        bool destroyed;
    };
    for (const Case& c : {Case{"a run that ends", false, false, true},
                          Case{"a loop stopped, its particles dying out", true, true, true},
                          Case{"a loop never stopped", true, false, false}}) {
        SCOPED_TRACE(c.name);
        ParticleSystem& s = MakeSystem("Burst");
        GameObject::Create("Spark", &s.Transform());
        s.SetLoop(c.loop);
        s.SetStopAction(ParticleStopAction::Destroy);
        // The system and its object may be destroyed during the steps below, so the test watches
        // them through Ref, which then tests false, and no longer touches s after that.
        Ref<GameObject> object(&s.GameObject());
        Ref<GameObject> child(s.Transform().GetChild(0) != nullptr
                                  ? &s.Transform().GetChild(0)->GameObject()
                                  : nullptr);
        s.Play();
        StepFrames(5, kTenth);
        if (c.stopAfterHalfASecond)
            s.Stop();
        StepFrames(3, kTenth);
        // At 0.8 s the run that ends is still emitting, and the stopped loop has particles from
        // its last steps, since each lives 0.5 s.
        EXPECT_TRUE(object) << "particles are still out";
        // This reaches 1.6 s. The plain run lost its last particle at 1.5 s and the stopped loop
        // at about 1 s, so both objects must be gone.
        StepFrames(8, kTenth);
        EXPECT_EQ(!object, c.destroyed);
        EXPECT_EQ(!child, c.destroyed) << "what is below goes with it";
        // The loop that was never stopped survives its case and is removed by hand.
        if (object)
            Destroy(object.Get());
        StepFrames(1);
    }
    // Without the action the object stays.
    ParticleSystem& kept = MakeSystem("Kept");
    Ref<GameObject> object(&kept.GameObject());
    kept.Play();
    // Two seconds is well past the 1.5 s at which the last particle dies.
    StepFrames(20, kTenth);
    EXPECT_FALSE(kept.IsAlive());
    EXPECT_TRUE(object);
}
