/*
 * Fills a participant's panel with its medal, avatar and name, and turns each animation into an
 * animator trigger on a vehicle or a medal layer. Initialize stores the data first and then starts
 * the avatar and medal tasks, which read it from the members. The avatar waits for a content
 * container, so a generation number decides whether its result is still wanted. HasMedal is the
 * single rule for showing a medal, both at the start and when one enters.
 */
#include "race/views/ParticipantPanelView.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/QuarloFeatureUserData.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceContentContainer.h"
#include "race/views/RaceViewAnimations.h"

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One leading minus is dropped before the length is taken, so "-7" passes while "-" and "" do not.
// Only the form is checked; the digits are never converted, so a long number cannot overflow.
bool IsNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty() || text.size() > 11)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

QuarloRaceController* ParticipantPanelView::Controller() {
    return QuarloRaceController::Instance();
}

std::string ParticipantPanelView::CheckedAvatarData(const std::string& avatarData) {
    // The server's gender is the only outside part of the key: one letter,
    // so the key cannot name a path or another asset.
    constexpr std::string_view prefix = "Avatar_";
    const std::string_view key = avatarData;
    // The prefix has 7 characters, so in "Avatar_M_12" the letter is at index 7, the underscore at
    // 8 and the number from 9. The length test stands first to keep these indexes in range.
    if (key.size() > prefix.size() + 2 && key.substr(0, prefix.size()) == prefix &&
        IsAsciiLetter(key[prefix.size()]) && key[prefix.size() + 1] == '_' &&
        IsNumber(key.substr(prefix.size() + 2)))
        return avatarData;
    return DEFAULT_AVATAR_DATA;
}

void ParticipantPanelView::Initialize(
    const RaceParticipantModel& participant, int32_t victoryThreshold, Sprites placementIcons,
    int32_t numOfRewards, std::optional<RaceParticipantMetaParams> participantMetaParams) {
    _participant = participant;
    _numOfRewards = numOfRewards;
    _placementIcons = std::move(placementIcons);
    _raceVictoryThreshold = static_cast<float>(victoryThreshold);
    if (_animator)
        _animator->SetBool(_isPlayerBoolParamName, participant.IsPlayer);
    // Without a last-seen entry the current values stand in for it, so a later progress animation
    // finds no difference to play.
    _participantMetaParams = participantMetaParams.value_or(
        RaceParticipantMetaParams{participant.CurrentProgress, participant.Placement});
    // Neither task is awaited: Avatar() can still be null when Initialize returns.
    engine::Forget(InitializeAvatar(), "ParticipantPanelView.InitializeAvatar");
    engine::Forget(InitializeMedal(_participantMetaParams.LastVisiblePlacement),
                   "ParticipantPanelView.InitializeMedal");
}

bool ParticipantPanelView::HasMedal(int32_t placement) const {
    // With 3 icons and 2 rewarded places, placement 2 has a medal and placement 3 has none. The
    // test for at least 1 also keeps the index placement - 1 from going negative.
    return placement >= 1 && placement - 1 < static_cast<int32_t>(_placementIcons.size()) &&
           placement <= _numOfRewards;
}

void ParticipantPanelView::SetMedalSprite(int32_t placement) {
    if (_placementMedalImage && HasMedal(placement))
        _placementMedalImage->SetSprite(_placementIcons[static_cast<size_t>(placement - 1)]);
}

engine::Task<void> ParticipantPanelView::InitializeMedal(int32_t placement) {
    // The sprite is set before the container is shown, so an earlier placement's icon does not
    // appear.
    SetMedalSprite(placement);
    if (_placementMedalContainer)
        _placementMedalContainer->SetActive(HasMedal(placement));
    co_return;
}

engine::Task<void> ParticipantPanelView::InitializeAvatar() {
    // The avatar of an earlier call goes now: every opening of the popup
    // initialises its views again.
    if (_avatar)
        engine::Destroy(_avatar.Get());
    _avatar = nullptr;
    // Raised at the call, which makes any older body still waiting for its container out of date.
    return Run(&ParticipantPanelView::InitializeAvatarBody, this, ++_avatarGeneration);
}

engine::Task<void> ParticipantPanelView::InitializeAvatarBody(uint64_t generation) {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr)
        co_return;
    auto fetch = controller->GetRaceContentContainer();
    std::shared_ptr<const RaceContentContainer> container = co_await fetch;
    // All of this is tested after the wait, because a newer call may have started meanwhile.
    // Leaving here keeps the name text as it was.
    if (generation != _avatarGeneration || !container || !container->ParticipantAvatar ||
        !_flatAvatarContainer)
        co_return;
    engine::GameObject* avatar =
        container->ParticipantAvatar->Instantiate(_flatAvatarContainer.Get());
    if (avatar == nullptr)
        co_return;
    // Kept before the avatar is dressed, so the next InitializeAvatar can destroy it.
    _avatar = avatar;
    IGeneralGameAdapter* adapter = controller->GeneralGameAdapter();
    std::string name;
    // The player's look and nickname come from the host game, not from the participant. Without an
    // adapter the player's name is therefore empty, while a competitor's name still shows.
    if (_participant.IsPlayer) {
        if (adapter != nullptr) {
            adapter->InitializePlayerAvatar(avatar);
            name = adapter->GetUserData().Nickname;
        }
    } else {
        if (adapter != nullptr)
            adapter->InitializeAvatar(avatar, CheckedAvatarData(_participant.AvatarData));
        name = _participant.Name;
    }
    if (_playerName) {
        // Names are the players' own text: markup in them shows as typed.
        _playerName->SetRichText(false);
        _playerName->SetText(GetAvatarTextFormat(name));
    }
}

// With a limit of 5, "abcde" stays whole and "abcdef" becomes "abc...". If the third character
// takes two units, the count would go from 2 to 4, past the 3 allowed, so only the first two are
// kept before the dots.
std::string ParticipantPanelView::GetAvatarTextFormat(const std::string& avatarName) const {
    if (avatarName.empty() || engine::Utf16Length(avatarName) <= _maxAvatarNameChars)
        return avatarName;
    // Whole characters only: one above U+FFFF takes two units.
    int32_t units = 0;
    for (char32_t codePoint : engine::Utf8Decode(avatarName)) {
        const int32_t size = codePoint > 0xFFFF ? 2 : 1;
        if (units + size > SHORT_NAME_UNITS)
            break;
        units += size;
    }
    return engine::Utf16Substr(avatarName, 0, units) + "...";
}

engine::Task<void> ParticipantPanelView::AwaitAnimation(std::string trigger, int32_t layer) {
    return Run(&AwaitRaceAnimation, _animator, std::move(trigger), layer);
}

engine::Task<void> ParticipantPanelView::AnimateParticipantHide() {
    return AwaitAnimation(_participantHideTrigger, _animatorVehicleLayerIndex);
}

engine::Task<void> ParticipantPanelView::AnimateParticipantLoading() {
    return AwaitAnimation(_participantLoadingTrigger, _animatorVehicleLayerIndex);
}

engine::Task<void> ParticipantPanelView::AnimateParticipantJoined() {
    return AwaitAnimation(_participantJoinedTrigger, _animatorVehicleLayerIndex);
}

// Medal steps use their own layer index, apart from the hide, loading and joined steps, so a medal
// can move while one of those plays.
engine::Task<void> ParticipantPanelView::AnimateMedalExit() {
    return AwaitAnimation(_medalExitTrigger, _animatorMedalLayerIndex);
}

// This is not a coroutine: the container is switched at the call, before the returned task is
// awaited. Without a medal the task is already complete, so callers can await it either way.
engine::Task<void> ParticipantPanelView::AnimateMedalEnter(int32_t placement) {
    const bool medal = HasMedal(placement);
    if (_placementMedalContainer)
        _placementMedalContainer->SetActive(medal);
    if (!medal)
        return engine::CompletedTask();
    SetMedalSprite(placement);
    return AwaitAnimation(_medalEnterTrigger, _animatorMedalLayerIndex);
}
