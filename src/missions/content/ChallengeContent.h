#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "missions/model/ChallengeStatus.h"
#include "platform/common/SerializedDictionary.h"

// The texts of a challenge kind: SingularText for a target of 1, PluralText
// (a format text; the views put the target numbers in its placeholders) for
// every other target.
struct ChallengeText {
    std::string SingularText;
    std::string PluralText;
};

// The daily slot's icons of a kind: ActiveIcon while the challenge is active
// or completed, AwardedIcon once it is awarded.
struct DailyChallengeIcons {
    std::shared_ptr<const engine::Sprite> ActiveIcon;
    std::shared_ptr<const engine::Sprite> AwardedIcon;
};

// The icons of a kind: in the mission templates, progress views and genie
// token display (Basic), in the ad-hoc panel (AdHoc) and in the daily slots.
struct ChallengeGraphics {
    std::shared_ptr<const engine::Sprite> BasicChallengeIcon;
    std::shared_ptr<const engine::Sprite> AdHocChallengeIcon;
    ::DailyChallengeIcons DailyChallengeIcons;
};

// Icons by challenge status; authored empty and read by no view yet.
using ChallengeStatusGraphics =
    SerializedDictionary<ChallengeStatus, std::shared_ptr<const engine::Sprite>>;

// What the views show of a challenge kind: its texts, its icons and its
// status icons. Plain authored data.
struct ChallengeContent {
    ::ChallengeText ChallengeText;
    ChallengeGraphics ChallengeIcons;
    ::ChallengeStatusGraphics ChallengeStatusGraphics;
};
