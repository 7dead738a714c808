// The throw hook of the card presenter and the throw records: the record
// read from a data file, SetData making the throw object, and the card's
// throw handing its clip player to the throw and awaiting it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Waits.h"
#include "gondel/GondelCardFixture.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

namespace {

// A throw that records what it is given and lasts 0.2 s, or fails.
class RecordingThrow : public GondelThrowCardsAnimationAbstract {
public:
    // The log lives in the fixture, not in the throw, because the record owns the throw object and
    // can drop it before the test reads the counts. The raw pointers serve for identity
    // comparison.
    struct Log {
        std::vector<engine::ClipPlayer*> inits;
        int animations = 0;
        int finished = 0;
        std::vector<GondelThrowCardAnimationData*> records;
    };
    // The throw keeps a reference to the log, so the log must outlive the throw and its running
    // coroutine.
    RecordingThrow(Log& log, bool fails) : m_log(log), m_fails(fails) {}

    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override {
        m_log.inits.push_back(clipPlayer.Get());
    }
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override {
        // Both entries are written before the first suspension, so a test can read them right
        // after starting the throw, without stepping a frame.
        ++m_log.animations;
        m_log.records.push_back(animationData.get());
        co_await engine::Delay(engine::Seconds(0.2));
        // The failure comes after the delay, so it leaves a resumed coroutine and is stored in the
        // task instead of reaching the caller that started the throw. A failed throw never counts
        // as finished.
        if (m_fails)
            throw std::runtime_error("the throw broke");
        ++m_log.finished;
    }

private:
    Log& m_log;
    bool m_fails;
};

class GondelThrowRecordTest : public GondelCardFixture {
protected:
    // The callable captures the fixture by pointer and the flag by value, so it must not outlive
    // the test. Throws made by it share one log.
    GondelThrowCardAnimationData::ThrowAnimationFactory Factory(bool fails = false) {
        return [this, fails] { return std::make_unique<RecordingThrow>(log, fails); };
    }
    // An unknown key is reported here and gives null. ASSERT cannot be used because this helper
    // returns a value, and gtest's fatal checks need a void function.
    std::shared_ptr<GondelThrowCardAnimationData> Record(const std::string& key) {
        auto data = LoadData(key);
        EXPECT_NE(data, nullptr) << key;
        return data ? GondelThrowCardAnimationData::FromDataAsset(*data) : nullptr;
    }
    // Two calls give two distinct slots, which lets a test tell by address which one a record
    // holds.
    engine::RectTransform& Slot() {
        engine::GameObject* slot =
            engine::GameObject::Create("Slot", &DefaultCanvas().Transform(), true);
        return *slot->RectTransformOrNull();
    }

    // gtest builds a new fixture per test, so the counts start from zero in every test.
    RecordingThrow::Log log;
};

TEST_F(GondelThrowRecordTest, TheCardHandsItsClipPlayerToTheThrowAndAwaitsItOnce) {
    GondelCardPresenter& card = MakeGondelCard("RD2");
    auto record = Record("GondelTest/Throw");
    ASSERT_NE(record, nullptr);
    // SetData has to run before the card throws the record: a record just read from its file has
    // no throw object yet.
    record->SetData(&Slot(), &card, 0.8f, Factory());
    engine::Task<void> thrown = card.DoCardThrowAnimation(record);
    // No frame has passed yet, so these checks also show that the card calls Init and starts the
    // animation within the call itself.
    EXPECT_EQ(log.inits, std::vector<engine::ClipPlayer*>{card._animation.Get()});
    EXPECT_EQ(log.animations, 1);
    EXPECT_EQ(log.records, std::vector<GondelThrowCardAnimationData*>{record.get()});
    // The throw lasts 0.2 s: at 0.1 s it must still be pending, and the further 0.15 s brings the
    // total to 0.25 s, past its end.
    StepFor(engine::Seconds(0.1));
    EXPECT_FALSE(thrown.Completed());
    StepFor(engine::Seconds(0.15));
    ASSERT_TRUE(thrown.Completed());
    EXPECT_FALSE(thrown.IsFaulted());
    // Counted again after completion, so a second start during the wait would show up as 2.
    EXPECT_EQ(log.animations, 1);
    EXPECT_EQ(log.finished, 1);
}

TEST_F(GondelThrowRecordTest, AFailureInsideTheThrowReachesTheAwaiter) {
    GondelCardPresenter& card = MakeGondelCard("G2");
    auto record = Record("GondelTest/Throw");
    record->SetData(&Slot(), &card, 1, Factory(true));
    engine::Task<void> thrown = card.DoCardThrowAnimation(record);
    StepFor(engine::Seconds(0.3));
    // A faulted task counts as completed too, which is why completion and fault are checked
    // separately. Result then rethrows the stored exception.
    ASSERT_TRUE(thrown.Completed());
    EXPECT_TRUE(thrown.IsFaulted());
    EXPECT_THROW(thrown.Result(), std::runtime_error);
}

TEST_F(GondelThrowRecordTest, ARecordReadFromADataFileKeepsEveryFieldAndItsParams) {
    auto record = Record("GondelTest/ThrowWithParams");
    // The record comes back as a pointer to the base type, so the cast shows that the data file
    // decided which type was built.
    auto* withParams = dynamic_cast<GondelThrowCardAnimationDataWithParams*>(record.get());
    ASSERT_NE(withParams, nullptr);
    EXPECT_FLOAT_EQ(record->cardSpeed, 0.45f);
    EXPECT_EQ(record->cardAnimCurveOnTable.Length(), 2);
    EXPECT_EQ(record->cardScaleCurve.Length(), 3);
    // The value between the end keys shows that the key data was read, not just the number of
    // keys. The tolerance allows for float interpolation.
    EXPECT_NEAR(record->cardScaleCurve.Evaluate(0.5f), 1.2f, 1e-4);
    EXPECT_EQ(record->cardRotationCurve.Length(), 2);
    EXPECT_FLOAT_EQ(record->cardRotationOnTableMaxOffset, 12.5f);
    EXPECT_NEAR(record->cardShadowMoveCurve.Evaluate(1), 0, 1e-4);
    EXPECT_EQ(record->vector3DoLocalMove, (engine::Vector3{4, -6, 0}));
    EXPECT_FLOAT_EQ(record->cardShadowScale, 0.8f);
    EXPECT_EQ(record->cardChildRotationCurve.Length(), 2);
    EXPECT_EQ(record->vector3DoLocalRotate, (engine::Vector3{0, 0, 720}));
    EXPECT_EQ(record->cardRotationMode, engine::RotateMode::FastBeyond360);
    EXPECT_EQ(record->vfxAnimationName, "PlusTwoVfx");
    // The size rules out extra entries, and a missing key makes at() throw, which gtest reports as
    // a failure.
    EXPECT_EQ(withParams->Params.size(), 2u);
    EXPECT_EQ(withParams->Params.at("CardCount"), 3);
    EXPECT_EQ(withParams->Params.at("PlusTwoNumber"), 4);
    // The per-throw fields wait for SetData.
    EXPECT_EQ(record->gondelCardPresenter.Get(), nullptr);
    EXPECT_EQ(record->ThrowAnimationClassAbstract, nullptr);
    // A plain record has no Params.
    EXPECT_EQ(
        dynamic_cast<GondelThrowCardAnimationDataWithParams*>(Record("GondelTest/Throw").get()),
        nullptr);
}

TEST_F(GondelThrowRecordTest, SetDataFillsThePerThrowFieldsWithANewThrowObjectEachTime) {
    GondelCardPresenter& first = MakeGondelCard("Y1");
    GondelCardPresenter& second = MakeGondelCard("Y2");
    engine::RectTransform& slotA = Slot();
    engine::RectTransform& slotB = Slot();
    auto record = Record("GondelTest/Throw");
    // One factory serves both SetData calls, so a differing throw object can only come from
    // SetData calling it again.
    const auto factory = Factory();
    record->SetData(&slotA, &first, 0.7f, factory);
    // Copied out here because the next SetData overwrites the member it is compared with.
    const auto firstThrow = record->ThrowAnimationClassAbstract;
    EXPECT_EQ(record->cardPosOnTable.Get(), &slotA);
    EXPECT_EQ(record->gondelCardPresenter.Get(), &first);
    EXPECT_FLOAT_EQ(record->cardSizeOnTableMultiplier, 0.7f);
    record->SetData(&slotB, &second, 0.9f, factory);
    ASSERT_NE(record->ThrowAnimationClassAbstract, nullptr);
    EXPECT_NE(record->ThrowAnimationClassAbstract, firstThrow);
    EXPECT_EQ(record->cardPosOnTable.Get(), &slotB);
    EXPECT_EQ(record->gondelCardPresenter.Get(), &second);
    EXPECT_FLOAT_EQ(record->cardSizeOnTableMultiplier, 0.9f);
    EXPECT_FLOAT_EQ(record->cardSpeed, 0.3f);  // the tuning stays
}

TEST_F(GondelThrowRecordTest, AThrowStillRunsWhenTheNextRequestReplacesItsObject) {
    GondelCardPresenter& first = MakeGondelCard("B1");
    GondelCardPresenter& second = MakeGondelCard("B2");
    auto record = Record("GondelTest/Throw");
    record->SetData(&Slot(), &first, 1, Factory());
    engine::Task<void> firstThrow = first.DoCardThrowAnimation(record);
    // One frame leaves the first throw inside its delay when SetData replaces the record's throw
    // object. The first coroutine still reads its own members after the delay, so its object has
    // to stay alive until it ends. A finished count of 2 shows that both got through.
    Step();
    record->SetData(&Slot(), &second, 1, Factory());
    engine::Task<void> secondThrow = second.DoCardThrowAnimation(record);
    StepFor(engine::Seconds(0.3));
    ASSERT_TRUE(firstThrow.Completed());
    ASSERT_TRUE(secondThrow.Completed());
    EXPECT_FALSE(firstThrow.IsFaulted());
    EXPECT_EQ(log.finished, 2);
}

TEST_F(GondelThrowRecordTest, ARecordWithoutAThrowObjectCompletesAtOnce) {
    GondelCardPresenter& card = MakeGondelCard("R4");
    auto record = Record("GondelTest/Throw");
    // With a null factory the record gets no throw object. The card must then finish without
    // handing over its clip player, which the empty init list confirms.
    record->SetData(&Slot(), &card, 1, nullptr);
    engine::Task<void> thrown = card.DoCardThrowAnimation(record);
    Step();
    EXPECT_TRUE(thrown.Completed());
    EXPECT_TRUE(log.inits.empty());
}

}  // namespace
