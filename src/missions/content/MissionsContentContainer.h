#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "missions/content/ChallengeContent.h"
#include "missions/content/MissionTokenSpritesByChallenge.h"
#include "missions/model/ChallengeTypes.h"
#include "platform/common/SerializedDictionary.h"
#include "platform/contract/QuarloContentContainerBase.h"

class QuarloChallengeModel;

// The missions module's authored presentation data that no mission template
// carries: texts and icons of every challenge kind (refined by a challenge's
// second target number where authored), the claim popups by mission type,
// the lava avatars, the sounds of the weekly and daily views and the default
// token image of every kind. Its data asset is stored under
// "MissionsContentContainer" (assets/missions/); the mission controller
// fetches it through the host's content-container adapter and keeps it, and
// views read it through the controller.
//
// Read-only once loaded, except the token mapping, which
// ClearMissionTokenMapping may drop. A map the asset leaves unset is empty.
// Main thread only.
class MissionsContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "MissionsContentContainer";

    using ContentByKind = SerializedDictionary<ChallengeTypes, ChallengeContent>;
    using ContentByTarget = SerializedDictionary<int32_t, ChallengeContent>;
    using SubContentByKind = SerializedDictionary<ChallengeTypes, ContentByTarget>;

    const ContentByKind& ChallengesContent() const { return challengesContent; }
    const SubContentByKind& ChallengesSubContent() const { return challengesSubContent; }
    // Claim popups of the ad-hoc (5), daily (1) and weekly (12) missions.
    const std::shared_ptr<engine::Template>& ClaimPopupView() const { return claimPopupView; }
    const std::shared_ptr<engine::Template>& DailyClaimPopupView() const {
        return dailyClaimPopupView;
    }
    const std::shared_ptr<engine::Template>& WeeklyClaimPopupView() const {
        return weeklyChallengePopup;
    }
    // Held for the views that open them; no flow of the controller does.
    const std::shared_ptr<engine::Template>& BasicClaimPopupView() const {
        return basicClaimPopupView;
    }
    const std::shared_ptr<engine::Template>& ClaimFailPopupView() const {
        return claimFailPopupView;
    }
    const std::shared_ptr<engine::Template>& ClaimNetworkErrorFailPopup() const {
        return claimNetworkErrorFailPopup;
    }
    const std::shared_ptr<engine::Template>& ClaimTimeoutPopupView() const {
        return claimTimeoutPopupView;
    }
    const std::shared_ptr<const engine::Sprite>& DailyChallengesLockedIcon() const {
        return dailyChallengesLockedIcon;
    }
    const std::string& ErrorText() const { return errorText; }
    const std::string& LoadingText() const { return loadingText; }
    const std::shared_ptr<engine::Template>& MissionAvatarPrefab() const {
        return missionAvatarPrefab;
    }
    const std::vector<std::string>& MissionStringListOfPossibleAvatars() const {
        return missionStringListOfPossibleAvatars;
    }
    const std::shared_ptr<engine::AudioClip>& WeeklyMissionChestOpenAudioClip() const {
        return weeklyMissionChestOpenAudioClip;
    }
    const std::shared_ptr<engine::AudioClip>& WeeklyMissionChallengeCompleteAudioClip() const {
        return weeklyMissionChallengeCompleteAudioClip;
    }
    const std::shared_ptr<engine::AudioClip>& WeeklyMissionCometAudioClip() const {
        return weeklyMissionCometAudioClip;
    }
    const std::shared_ptr<engine::AudioClip>& WeeklyMissionFTUEEntryAudioClip() const {
        return weeklyMissionFTUEEntryAudioClip;
    }
    const std::shared_ptr<engine::AudioClip>& WeeklyMissionEntryAudioClip() const {
        return weeklyMissionEntryAudioClip;
    }
    const std::shared_ptr<engine::AudioClip>& WeeklyMissionExitAudioClip() const {
        return weeklyMissionExitAudioClip;
    }
    const std::shared_ptr<engine::AudioClip>& ProgressBarAudioClip() const {
        return progressBarAudioClip;
    }

    // The default token image of the kind, or null: silently without a token
    // mapping; else, when the mapping lacks the kind, after the mapping's Info
    // line the warning "MissionsContentContainer:MissionTokenSpritesByChallenge
    // do not have key " and the kind's name.
    std::shared_ptr<const engine::Sprite> GetChallengeDefaultAsset(
        ChallengeTypes challengeType) const;
    // Drops the token mapping; every later GetChallengeDefaultAsset is null.
    void ClearMissionTokenMapping() const { _missionTokenMapping.reset(); }

    // What the lobby's mission panels show of a challenge: the kind's entry
    // of ChallengesSubContent under the challenge's second target number
    // (only when it has two or more), else the kind's ChallengesContent
    // entry, else null. Points into this container.
    const ChallengeContent* GetChallengeContent(const QuarloChallengeModel& challenge) const;

private:
    friend void RegisterMissionsTypes(engine::Types& types);

    ContentByKind challengesContent;
    SubContentByKind challengesSubContent;
    std::shared_ptr<engine::Template> claimPopupView;
    std::shared_ptr<engine::Template> dailyClaimPopupView;
    std::shared_ptr<engine::Template> weeklyChallengePopup;
    std::shared_ptr<engine::Template> basicClaimPopupView;
    std::shared_ptr<engine::Template> claimFailPopupView;
    std::shared_ptr<engine::Template> claimNetworkErrorFailPopup;
    std::shared_ptr<engine::Template> claimTimeoutPopupView;
    std::shared_ptr<const engine::Sprite> dailyChallengesLockedIcon;
    std::string errorText;
    std::string loadingText;
    std::shared_ptr<engine::Template> missionAvatarPrefab;
    std::vector<std::string> missionStringListOfPossibleAvatars;
    std::shared_ptr<engine::AudioClip> weeklyMissionChestOpenAudioClip;
    std::shared_ptr<engine::AudioClip> weeklyMissionChallengeCompleteAudioClip;
    std::shared_ptr<engine::AudioClip> weeklyMissionCometAudioClip;
    std::shared_ptr<engine::AudioClip> weeklyMissionFTUEEntryAudioClip;
    std::shared_ptr<engine::AudioClip> weeklyMissionEntryAudioClip;
    std::shared_ptr<engine::AudioClip> weeklyMissionExitAudioClip;
    std::shared_ptr<engine::AudioClip> progressBarAudioClip;
    // The containers are shared as const; dropping the mapping is the one
    // change made after loading.
    mutable std::shared_ptr<const MissionTokenSpritesByChallenge> _missionTokenMapping;
};
