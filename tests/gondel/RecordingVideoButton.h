#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "gondel/presentation/screens/IEndGameVideoButton.h"
#include "goods/QuarloGoodsList.h"

// The end-game screen's video button as a test drives it: it records what
// the screen asks of it ("Init", "Show", "Hide") and raises its events when
// the test says the video ended, the popup closed or the info was tapped.
// Its zone is valid unless the test says otherwise.
class RecordingVideoButton : public engine::Component, public IEndGameVideoButton {
public:
    std::vector<std::string> calls;
    bool zoneValid = true;
    std::string location = "RV2";

    void Init(const QuarloGoodsList* goods) override {
        calls.push_back(goods != nullptr ? "Init" : "Init null");
    }
    bool IsZoneValid() const override { return zoneValid; }
    std::string BannerLocation() const override { return location; }
    void Show() override { calls.push_back("Show"); }
    void Hide() override { calls.push_back("Hide"); }

    engine::Event<bool, const QuarloGoodsList*, std::optional<float>>& OnVideoEnded() override {
        return videoEnded;
    }
    engine::Event<>& OnRewardPopupClosed() override { return popupClosed; }
    engine::Event<bool>& RvInfoButtonClicked() override { return infoClicked; }

    void EndVideo(bool success, const QuarloGoodsList* goods, std::optional<float> multiplier) {
        videoEnded.Invoke(success, goods, multiplier);
    }

    engine::Event<bool, const QuarloGoodsList*, std::optional<float>> videoEnded;
    engine::Event<> popupClosed;
    engine::Event<bool> infoClicked;
};
