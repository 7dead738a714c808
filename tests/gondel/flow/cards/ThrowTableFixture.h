#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "gondel/GondelCardFixture.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/presentation/table/GondelCardPresenter.h"

// Cards of the shipped template thrown into a slot of a small table on the
// Default canvas, laid out as the table scene has it: "Table" holds "BG"
// and "Panel", the panel holds a row, the row holds the slot (and a spot
// beside it). Throws run on the card presenter with records made here.
class ThrowTableFixture : public GondelCardFixture {
protected:
    static constexpr float kSpeed = 0.5f;
    static constexpr float kTableScale = 0.8f;
    static constexpr float kMaxOffset = 10;
    static constexpr engine::Duration kTick = std::chrono::milliseconds(10);

    void SetUp() override {
        GondelCardFixture::SetUp();
        table = Part("Table", &DefaultCanvas().Transform(), {0, 0, 0, 0});
        background = Part("BG", &table->Transform(), {0.05f, 0.15f, 0.1f, 1});
        background->RectTransformOrNull()->SetSizeDelta({900, 900});
        panel = Part("Panel", &table->Transform(), {0.1f, 0.45f, 0.25f, 1});
        panel->RectTransformOrNull()->SetSizeDelta({700, 500});
        engine::GameObject* row = Part("Row", &panel->Transform(), {0, 0, 0, 0});
        spot = Part("Spot", &row->Transform(), {0, 0, 0, 0});
        slot = Part("Slot", &row->Transform(), {0.9f, 0.9f, 0.6f, 0.4f})->RectTransformOrNull();
        slot->SetSizeDelta({120, 170});
        slot->SetAnchoredPosition({60, 80});
        slot->SetAsFirstSibling();
    }

    // A fresh throw object of Kind every time.
    template <typename Kind>
    static GondelThrowCardAnimationData::ThrowAnimationFactory Make() {
        return [] { return std::make_unique<Kind>(); };
    }

    // A record of kSpeed seconds naming `vfx` for the card, filled as the
    // catalogue fills one (slot, card, table scale, throw object).
    template <typename Record = GondelThrowCardAnimationData>
    std::shared_ptr<Record> RecordFor(
        GondelCardPresenter& card, const std::string& vfx,
        const GondelThrowCardAnimationData::ThrowAnimationFactory& kind,
        float maxOffset = kMaxOffset) {
        auto record = std::make_shared<Record>();
        record->cardSpeed = kSpeed;
        record->cardRotationOnTableMaxOffset = maxOffset;
        record->cardShadowScale = 0.9f;
        record->vector3DoLocalMove = {4, -6, 0};
        record->vector3DoLocalRotate = {0, 0, 15};
        record->vfxAnimationName = vfx;
        record->SetData(slot, &card, kTableScale, kind);
        return record;
    }

    // Seconds of 10 ms frames until the task completed (0: at once); -1 when
    // it did not within `limit` seconds.
    double SecondsUntilDone(const engine::Task<void>& task, double limit = 3) {
        double elapsed = 0;
        while (!task.Completed() && elapsed < limit) {
            Step(kTick);
            elapsed += 0.01;
        }
        return task.Completed() ? elapsed : -1;
    }

    // The message of a failed task; empty when it did not fail.
    static std::string Failure(const engine::Task<void>& task) {
        if (!task.IsFaulted())
            return "";
        try {
            std::rethrow_exception(task.GetException());
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // The clip's length in seconds, cut to whole milliseconds.
    static double ClipSeconds(const GondelCardPresenter& card, const std::string& clip) {
        auto info = card._animation->GetClip(clip);
        EXPECT_TRUE(info.has_value()) << clip;
        return info ? static_cast<int>(info->length * 1000) / 1000.0 : 0;
    }

    static float ZAngle(const engine::Transform& t) {
        const float z = t.LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    engine::GameObject* table = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* spot = nullptr;
    engine::RectTransform* slot = nullptr;

private:
    static engine::GameObject* Part(const std::string& name, engine::Transform* parent,
                                    engine::Color color) {
        engine::GameObject* part = engine::GameObject::Create(name, parent, true);
        if (color.a > 0)
            part->AddComponent<engine::Image>().SetColor(color);
        return part;
    }
};
