#pragma once

#include <cstdint>

#include "messaging/IMSFeatureTierStageStatus.h"

// One stage of a plan's tier: its status, the index of the zone action that
// belongs to it and the progress threshold that completes it.
class IMSFeatureTierStageModel {
public:
    IMSFeatureTierStageModel(IMSFeatureTierStageStatus status, int32_t actionIndex,
                             int64_t threshold)
        : m_status(status), m_actionIndex(actionIndex), m_threshold(threshold) {}

    IMSFeatureTierStageStatus Status() const { return m_status; }
    void SetStatus(IMSFeatureTierStageStatus status) { m_status = status; }
    int32_t ActionIndex() const { return m_actionIndex; }
    void SetActionIndex(int32_t actionIndex) { m_actionIndex = actionIndex; }
    int64_t Threshold() const { return m_threshold; }
    void SetThreshold(int64_t threshold) { m_threshold = threshold; }

private:
    IMSFeatureTierStageStatus m_status;
    int32_t m_actionIndex;
    int64_t m_threshold;
};
