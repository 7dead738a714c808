/*
 * Runs the prize wheel of a spin offer, from filling its slices to the collect panel and the
 * close. Initialize parses the zone's goods, fills the holders and settles whether the prize is
 * known up front (template "SA", from an enciphered index) or only after the action, when the
 * awarded goods are matched to a slice. chosenPrizeIndex carries that result between the flows,
 * and SpinWheel does nothing without a valid one. The entry flow starts from Initialize or
 * Enabled, and OnExecuteActionSuccessful leads on to the claim screen. Ids of zones whose wheel
 * has already spun are kept in preferences, so reopening such an offer shows the result without a
 * new turn.
 */
#include "purchasing/views/QuarloSpinTemplateView.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/net/Aes256Cbc.h"
#include "engine/net/Base64.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Compared with the id of the zone's first action in Initialize. A zone without an action counts
// as id 0, which matches neither.
constexpr int32_t EXCHANGE_ACTION_ID = 90;
constexpr int32_t REWARDED_VIDEO_ACTION_ID = 62;

// Looked up at each use and null when the controller or its adapter is missing, so callers check
// the result.
IGoodsGameAdapter* GoodsAdapter() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    return ims == nullptr ? nullptr : ims->GoodsGameAdapter();
}

ISoundsGameAdapter* Sounds() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    return ims == nullptr ? nullptr : ims->SoundsGameAdapter();
}

// A list, even an empty one, takes precedence over the single action, which is read only when
// there is no list.
std::vector<std::shared_ptr<IMSAction>> ActionsOf(const IMSInteractionZone& zone) {
    if (zone.ActionsList())
        return *zone.ActionsList();
    if (zone.Action())
        return {zone.Action()};
    return {};
}

// The first action's dynamic content, or null with its Error line.
const engine::Json* FirstActionContent(const IMSInteractionZone& zone) {
    // The returned pointer borrows from the action's content, so the zone must stay alive while it
    // is used.
    const auto actions = ActionsOf(zone);
    if (actions.empty() || !actions.front()) {
        QuarloLogger::Error("Spin PO- there is no actions in interaction zone");
        return nullptr;
    }
    const std::shared_ptr<engine::Json>& content = actions.front()->DynamicContent();
    if (!content || content->is_null()) {
        QuarloLogger::Error("Spin PO- there is no dynamic content in ims action");
        return nullptr;
    }
    return content.get();
}

// The value's text form: a string as it is, anything else as JSON text.
std::string TextForm(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Blankness is judged on the text form: a string of spaces counts as absent, while an empty array,
// whose text is "[]", counts as present.
bool PresentAndNotBlank(const engine::Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || object.at(key).is_null())
        return false;
    return !GeneralUtilities::IsEmptyOrWhiteSpace(TextForm(object.at(key)));
}

// Two digits make one byte, so "0A1f" gives 10 and 31. An odd length is refused first, as the last
// pair would otherwise read past the end.
std::vector<uint8_t> HexToBytes(std::string_view hex) {
    if (hex.size() % 2 != 0)
        throw std::runtime_error("Invalid length for a hex string.");
    std::vector<uint8_t> bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* first = hex.data() + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
        // Both digits must be consumed: for "1g" the parse succeeds after one digit, and only the
        // end check catches it.
        if (error != std::errc() || end != first + 2)
            throw std::runtime_error("Invalid hex digit in a hex string.");
    }
    return bytes;
}

// The plain text of the enciphered index; throws with the failure's text.
std::string Decipher(std::string_view cipherText, std::string_view keyHex, std::string_view ivHex) {
    const std::vector<uint8_t> key = HexToBytes(keyHex);
    const std::vector<uint8_t> iv = HexToBytes(ivHex);
    // AES-256 in CBC mode needs a 32-byte key and a 16-byte IV, which is 64 and 32 hex digits.
    if (key.size() != engine::Aes256Cbc::kKeySize || iv.size() != engine::Aes256Cbc::kBlockSize)
        throw std::runtime_error("Invalid key or IV length. Key: " + std::to_string(key.size()) +
                                 " iv: " + std::to_string(iv.size()));
    const std::optional<engine::Bytes> bytes = engine::Base64::Decode(cipherText);
    if (!bytes)
        throw std::runtime_error("The enciphered text is not Base64.");
    const std::optional<engine::Bytes> plain = engine::Aes256Cbc::Decrypt(key, iv, *bytes);
    if (!plain)
        throw std::runtime_error("Padding is invalid and cannot be removed.");
    return std::string(plain->begin(), plain->end());
}

// The index is what stands before the first bar, so "3|abc" gives 3, and a text without a bar is
// read whole. Spaces, a plus sign or trailing letters make it throw; a negative number passes here
// and is caught by the range check in InitializeSpinTemplateFlow.
int32_t ReadIndex(std::string_view text) {
    const std::string_view field = text.substr(0, text.find('|'));
    int32_t index = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), index);
    if (error != std::errc() || end != field.data() + field.size() || field.empty())
        throw std::runtime_error("Input string was not in a correct format.");
    return index;
}

// Empty parts are kept: "|7" gives "" and "7", and an empty string gives one empty part. The loop
// runs while start equals the size, so that a trailing bar yields its empty part too.
std::vector<std::string> SplitIds(const std::string& stored) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= stored.size()) {
        const size_t bar = stored.find('|', start);
        const size_t end = bar == std::string::npos ? stored.size() : bar;
        parts.push_back(stored.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return parts;
}

void SetButtonInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

}  // namespace

// --- set-up ------------------------------------------------------------------

void QuarloSpinTemplateView::Initialize(std::shared_ptr<IMSInteractionZone> interactionZone,
                                        IQuarloPopupRef* popup) {
    // Cleared first and set again only after the goods are parsed and the flow is chosen, so a
    // failed Initialize leaves Enabled with nothing to play.
    _initialized = false;
    if (!interactionZone) {
        QuarloLogger::Error("Spin PO- interaction zone is null ");
        return;
    }
    _interactionZone = std::move(interactionZone);
    popupRef = engine::Ref<IQuarloPopupRef>(popup);
    if (actionButton)
        ButtonUtils::GetButtonDoubleClickProtection(*actionButton)
            .SetClickProtectionDelay(doubleClickProtectionDuration);
    if (claimPrizesButton) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*claimPrizesButton);
        protection.SetClickProtectionDelay(doubleClickProtectionDuration);
        protection.RemoveAllOtherListeners();
        // The click action holds a Ref and tests it when it runs, instead of relying on a raw
        // pointer to this view.
        engine::Ref<QuarloSpinTemplateView> self(this);
        protection.AddButtonClickedAction([self] {
            if (self)
                self->JackpotClickAction();
        });
    }
    std::optional<std::vector<QuarloGoodsList>> goods = ParseSpinGoods(*_interactionZone);
    if (!goods) {
        QuarloLogger::Error("Spin PO- parsed good list is null ");
        return;
    }
    spinGoodsLists = std::move(*goods);
    InitializeWheelGoods(spinGoodsLists);
    if (IGoodsGameAdapter* adapter = GoodsAdapter();
        adapter && extraGoodsHolder && !spinGoodsLists.empty())
        adapter->PopulateGoods(spinGoodsLists.front(), extraGoodsHolder.Get(), nullptr,
                               std::nullopt);
    InitializeSpinTemplateFlow(_interactionZone);
    _initialized = true;
    // The kind of action is settled before PlayEntryFlow, because a spin started from there reads
    // _isExchangeAction to decide whether the buttons open again.
    const auto actions = ActionsOf(*_interactionZone);
    const int32_t firstId = actions.empty() || !actions.front() ? 0 : actions.front()->Id();
    _isExchangeAction = firstId == EXCHANGE_ACTION_ID;
    _isRvAction = firstId == REWARDED_VIDEO_ACTION_ID;
    // An inactive view does not start here; Enabled starts the entry flow once the view is
    // switched on.
    if (GameObject().ActiveInHierarchy())
        engine::Forget(PlayEntryFlow(), "QuarloSpinTemplateView.PlayEntryFlow");
}

std::optional<std::vector<QuarloGoodsList>> QuarloSpinTemplateView::ParseSpinGoods(
    const IMSInteractionZone& zone) {
    const engine::Json* content = FirstActionContent(zone);
    if (content == nullptr)
        return std::nullopt;
    // "gSLt" wins over "gLt" when both hold something. There is no second try: if the chosen key
    // is not an array, parsing fails even when the other one is.
    const char* key = PresentAndNotBlank(*content, "gSLt")  ? "gSLt"
                      : PresentAndNotBlank(*content, "gLt") ? "gLt"
                                                            : nullptr;
    if (key == nullptr || !content->at(key).is_array()) {
        QuarloLogger::Error("Spin PO- there is no goods in dynamic content");
        return std::nullopt;
    }
    // An entry that is not an array still takes its place as an empty list, so that list position
    // k keeps matching holder k.
    std::vector<QuarloGoodsList> slices;
    for (const engine::Json& slice : content->at(key))
        slices.push_back(slice.is_array() ? QuarloGoodsJsonParser::ParseGoodsList(slice)
                                          : QuarloGoodsList());
    return slices;
}

void QuarloSpinTemplateView::InitializeWheelGoods(
    const std::vector<QuarloGoodsList>& goodsPerSegment) {
    if (goodsPerSegment.size() > spinPrizesHolders.size())
        QuarloLogger::Error("Spin PO- there is more goods then spin holders");
    else if (goodsPerSegment.size() < spinPrizesHolders.size())
        QuarloLogger::Error("Spin PO- there is more spin holders then goods");
    IGoodsGameAdapter* adapter = GoodsAdapter();
    if (adapter == nullptr)
        return;
    // Unequal counts are logged but not fatal: with 8 lists and 6 holders the first 6 are filled,
    // and with 4 lists the last 2 holders stay untouched.
    const size_t count = std::min(goodsPerSegment.size(), spinPrizesHolders.size());
    for (size_t k = 0; k < count; ++k)
        if (spinPrizesHolders[k])
            adapter->PopulateGoods(goodsPerSegment[k], spinPrizesHolders[k].Get(), nullptr,
                                   std::nullopt);
}

// Every child of the holder gets the full list of awarded goods, so several panels under it can
// show the same award.
void QuarloSpinTemplateView::InitializeClaimGoods(const QuarloGoodsList& awardedGoodsList) {
    IGoodsGameAdapter* adapter = GoodsAdapter();
    if (adapter == nullptr || !collectGoodsHolder)
        return;
    for (engine::Transform* child : collectGoodsHolder->Children())
        adapter->PopulateGoods(awardedGoodsList, child, nullptr, std::nullopt);
}

// For "SA" the prize is known before any action, so the flag is cleared and the action button
// starts disabled. For other templates the flag is set, and the slice is found from the awarded
// goods in ActionSuccessfulBody.
void QuarloSpinTemplateView::InitializeSpinTemplateFlow(
    const std::shared_ptr<IMSInteractionZone>& zone) {
    if (zone && zone->TemplateId().value_or("") == "SA") {
        chosenPrizeIndex =
            ParseSpinSelectedPrize(*zone, ENCRYPTION_PHP_KEY_HEX, ENCRYPTION_PHP_IV_HEX);
        // An index that names no slice would read past the wheel: it counts
        // as none, which leaves only the close buttons to the player.
        if (chosenPrizeIndex != UNSET_CHOSEN_PRIZE_VALUE &&
            (chosenPrizeIndex < 0 ||
             static_cast<size_t>(chosenPrizeIndex) >= spinPrizesHolders.size())) {
            QuarloLogger::Error("Spin PO- the prize index " + std::to_string(chosenPrizeIndex) +
                                " names no slice of " + std::to_string(spinPrizesHolders.size()));
            chosenPrizeIndex = UNSET_CHOSEN_PRIZE_VALUE;
        }
        // The spin button is wired only when there is a prize to land on.
        if (chosenPrizeIndex != UNSET_CHOSEN_PRIZE_VALUE)
            _playAutoSpin = CheckAutoSpinShow();
        _actionToSpinAnimFlag = false;
        return;
    }
    _playAutoSpin = false;
    _actionToSpinAnimFlag = true;
}

bool QuarloSpinTemplateView::CheckAutoSpinShow() {
    // Searches in two steps, so that a node called "Button" elsewhere in the view is not taken for
    // the spin button.
    engine::Transform* container = IMSUtilities::FindDeepChild(&Transform(), "SpinButtonContainer");
    engine::Transform* node =
        container == nullptr ? nullptr : IMSUtilities::FindDeepChild(container, "Button");
    engine::Button* button =
        node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Button>();
    if (button == nullptr)
        return false;
    _spinButton = engine::Ref<engine::Button>(button);
    engine::Ref<QuarloSpinTemplateView> self(this);
    ButtonUtils::GetButtonDoubleClickProtection(*button).AddButtonClickedAction([self] {
        if (self)
            self->OnSpinButtonClicked();
    });
    // With a button present the setting is handed back unchanged; without one the method has
    // already answered false, which turns the automatic spin off.
    return _playAutoSpin;
}

void QuarloSpinTemplateView::OnSpinButtonClicked() {
    // Disabled before the spin starts, so a second click cannot start another turn over the first.
    SetButtonInteractable(_spinButton, false);
    engine::Forget(SpinWheel(false, true), "QuarloSpinTemplateView.SpinWheel");
}

// Returns the unset value for every failure. A missing index does so without a log line; bad hex,
// a wrong key length, bad Base64, bad padding or a text that is no number arrives as an exception
// and is logged, and none of them leaves this method.
int32_t QuarloSpinTemplateView::ParseSpinSelectedPrize(const IMSInteractionZone& zone,
                                                       std::string_view keyHex,
                                                       std::string_view ivHex) {
    const engine::Json* content = FirstActionContent(zone);
    if (content == nullptr || !PresentAndNotBlank(*content, "eRIx"))
        return UNSET_CHOSEN_PRIZE_VALUE;
    try {
        return ReadIndex(Decipher(TextForm(content->at("eRIx")), keyHex, ivHex));
    } catch (const std::exception& error) {
        QuarloLogger::Error(std::string("Decryption failed: ") + error.what());
        return UNSET_CHOSEN_PRIZE_VALUE;
    }
}

// --- buttons -----------------------------------------------------------------

void QuarloSpinTemplateView::SetActionButtonInteractable(bool interactable) {
    // This button is switched through its click protection, while the close buttons are switched
    // directly.
    if (actionButton)
        ButtonUtils::GetButtonDoubleClickProtection(*actionButton).SetButtonEnabled(interactable);
}

void QuarloSpinTemplateView::SetCloseButtonsInteractable(bool interactable) {
    SetButtonInteractable(closeButton, interactable);
    SetButtonInteractable(altCloseButton, interactable);
}

void QuarloSpinTemplateView::ForceStopClickProtection() {
    // The handle is cleared after stopping, so a repeated call finds nothing to stop.
    if (clickProtectionCoroutine.IsValid()) {
        StopRoutine(clickProtectionCoroutine);
        clickProtectionCoroutine = {};
    }
}

// --- flows -------------------------------------------------------------------

void QuarloSpinTemplateView::Enabled() {
    if (_initialized)
        engine::Forget(PlayEntryFlow(), "QuarloSpinTemplateView.PlayEntryFlow");
}

// Passes the same name and clip pairs that EntryFlowBody played, so that StopAudio reaches the
// same sounds.
void QuarloSpinTemplateView::Disabled() {
    StopAudio(backgroundSound, backgroundAudioClip);
    StopAudio(entrySound, entryAudioClip);
}

engine::Task<void> QuarloSpinTemplateView::PlayEntryFlow() {
    return Run(&QuarloSpinTemplateView::EntryFlowBody, this);
}

engine::Task<void> QuarloSpinTemplateView::EntryFlowBody() {
    // The close buttons open with the entry, but the action button only when the prize still
    // depends on the action.
    SetCloseButtonsInteractable(true);
    SetActionButtonInteractable(_actionToSpinAnimFlag);
    PlayAudio(backgroundSound, backgroundAudioClip, true);
    if (animator)
        animator->SetBool(actionToSpinAnimBool, _actionToSpinAnimFlag);
    // The wheel was already turned for this zone, so it is put on its prize at once, alongside the
    // entry animation. The spin is not saved again, as the id is already stored.
    if (WasSpinShownBefore()) {
        engine::Forget(SpinWheel(true, false), "QuarloSpinTemplateView.SpinWheel");
        PlayAudio(entrySound, entryAudioClip, false);
        auto entry = PlayAnimationTrigger(entryAnimTrigger);
        co_await entry;
        co_return;
    }
    PlayAudio(entrySound, entryAudioClip, false);
    auto entry = PlayAnimationTrigger(entryAnimTrigger);
    co_await entry;
    // Waits for the entry animation to end first, so the wheel does not turn while the popup is
    // still coming in.
    if (_playAutoSpin) {
        auto spin = SpinWheel(false, true);
        co_await spin;
    }
}

engine::Task<void> QuarloSpinTemplateView::SpinWheel(bool showImmediate, bool saveSpinShow) {
    return Run(&QuarloSpinTemplateView::SpinWheelBody, this, showImmediate, saveSpinShow);
}

engine::Task<void> QuarloSpinTemplateView::SpinWheelBody(bool showImmediate, bool saveSpinShow) {
    // showImmediate places the wheel without a turn and without locking the buttons, but the hit
    // sound and animations still play. saveSpinShow records the zone's id at the end.
    ForceStopClickProtection();
    // Never a spin without a prize: the slice would be read out of range.
    if (chosenPrizeIndex < 0 || static_cast<size_t>(chosenPrizeIndex) >= spinPrizesHolders.size())
        co_return;
    // Stays 0 for an immediate show, which selects the direct placement below. A configured
    // spinDuration of 0 has the same effect on the wheel.
    float duration = 0;
    if (!showImmediate) {
        SetCloseButtonsInteractable(false);
        SetActionButtonInteractable(false);
        FireAnimation(startSpinAnimTrigger, "QuarloSpinTemplateView.StartSpin");
        PlayAudio(startSpinSound, nullptr, false);
        duration = spinDuration;
    }
    const engine::Ref<engine::Transform>& holder =
        spinPrizesHolders[static_cast<size_t>(chosenPrizeIndex)];
    if (rotatorObject && holder) {
        // The angle is taken from the holder's parent when it has one, and from the holder itself
        // otherwise.
        const engine::Transform* slice =
            holder->Parent() != nullptr ? holder->Parent() : holder.Get();
        // Turns the wheel back by the slice's current world angle, plus the whole turns. With the
        // wheel at 30, the slice at 90, 3 spins and a circle of 360, the target is 30 - 90 - 1080
        // = -1140: the wheel moves by -1170, which is three full turns and the 90 that bring the
        // slice to angle 0.
        const float target = rotatorObject->LocalEulerAngles().z - slice->EulerAngles().z -
                             FULL_CIRCLE_DEGREES * static_cast<float>(numberOfSpins);
        const engine::Vector3 end(0, 0, target);
        if (duration <= 0) {
            rotatorObject->SetLocalEulerAngles(end);
        } else {
            // FastBeyond360 lets the tween run through the whole turns; a mode taking the shortest
            // way would drop them and move only by the remainder.
            engine::Tween turn = engine::Tweens::LocalRotate(
                *rotatorObject, end,
                engine::Milliseconds(GeneralUtilities::ToMiliseconds(duration)),
                engine::RotateMode::FastBeyond360);
            turn.SetEase(_spinEase);
            auto turned = turn.Completion();
            co_await turned;
        }
    }
    PlayAudio(onHitSound, nullptr, false);
    FireAnimation(hitPrizeVisualAnimTrigger, "QuarloSpinTemplateView.HitPrizeVisual");
    auto hit = PlayAnimationTrigger(hitPrizeAnimTrigger);
    co_await hit;
    // The buttons open again when the prize was known beforehand or the action is an exchange. In
    // the remaining cases they stay locked, because the claim screen follows.
    if (!_actionToSpinAnimFlag || _isExchangeAction) {
        SetCloseButtonsInteractable(true);
        SetActionButtonInteractable(true);
    }
    // Saved only after the hit animation, so a spin that does not get this far is not remembered
    // as shown.
    if (saveSpinShow)
        SaveSpinShown();
}

// Takes the goods by value and moves them into the task, which can outlive the caller's own list.
engine::Task<void> QuarloSpinTemplateView::OnExecuteActionSuccessful(QuarloGoodsList awardedGoods) {
    return Run(&QuarloSpinTemplateView::ActionSuccessfulBody, this, std::move(awardedGoods));
}

engine::Task<void> QuarloSpinTemplateView::ActionSuccessfulBody(QuarloGoodsList awardedGoods) {
    executeActionSuccessfulGoodsList = std::move(awardedGoods);
    bool showSpin = false;
    // An unset prize means the wheel has not turned yet, so the slice is looked up and a spin
    // requested. With a prize already set the flow goes straight to the claim screen.
    if (chosenPrizeIndex == UNSET_CHOSEN_PRIZE_VALUE) {
        const std::optional<int32_t> slice =
            MatchingSlice(spinGoodsLists, executeActionSuccessfulGoodsList);
        if (!slice)
            QuarloLogger::Warn(
                "Spin PO- the purchased goods are not match to any of the spin holders prizes");
        // Without a match the wheel lands on slice 0, while the claim panel still shows the goods
        // really awarded.
        chosenPrizeIndex = slice.value_or(0);
        showSpin = true;
    }
    auto task = OnExecuteActionSuccessfulTask(showSpin);
    co_await task;
}

// A slice matches when each of its goods has an equal one in the award; the award may hold more.
// With slices {A} and {B} and an award of {B, C} the result is 1. The first match wins, and a null
// good in a slice keeps it from matching.
std::optional<int32_t> QuarloSpinTemplateView::MatchingSlice(
    const std::vector<QuarloGoodsList>& slices, const QuarloGoodsList& awarded) {
    for (size_t k = 0; k < slices.size(); ++k) {
        const bool all =
            std::all_of(slices[k].Goods.begin(), slices[k].Goods.end(), [&](const auto& good) {
                return std::any_of(
                    awarded.Goods.begin(), awarded.Goods.end(),
                    [&](const auto& got) { return good && got && good->Equals(*got); });
            });
        if (all)
            return static_cast<int32_t>(k);
    }
    return std::nullopt;
}

engine::Task<void> QuarloSpinTemplateView::OnExecuteActionSuccessfulTask(bool showSpin) {
    return Run(&QuarloSpinTemplateView::ActionSuccessfulTaskBody, this, showSpin);
}

engine::Task<void> QuarloSpinTemplateView::ActionSuccessfulTaskBody(bool showSpin) {
    // The claimed zone is forgotten before the spin, and that spin is started with saving off, so
    // it does not put the id back.
    RemoveSpinShown();
    // Filled before the turn, so the collect panel has its goods by the time ShowClaimScreen opens
    // it.
    InitializeClaimGoods(executeActionSuccessfulGoodsList);
    if (showSpin) {
        auto spin = SpinWheel(false, false);
        co_await spin;
    }
    ShowClaimScreen();
}

// An empty list of jackpot positions makes the default position the only jackpot; a filled list
// replaces that default and does not add to it.
bool QuarloSpinTemplateView::IsJackpot(int32_t index) const {
    if (jackpotsSpinHolders.empty())
        return index == DEFAULT_JACKPOT_POSITION_INDEX;
    return std::find(jackpotsSpinHolders.begin(), jackpotsSpinHolders.end(), index) !=
           jackpotsSpinHolders.end();
}

void QuarloSpinTemplateView::ShowClaimScreen() {
    if (IsJackpot(chosenPrizeIndex)) {
        FireAnimation(openJackpotCollectPanelAnimTrigger, "QuarloSpinTemplateView.OpenJackpot");
        PlayAudio(bigWinSound, nullptr, false);
    } else {
        FireAnimation(openCollectPanelAnimTrigger, "QuarloSpinTemplateView.OpenCollect");
        PlayAudio(regularWinSound, nullptr, false);
    }
}

void QuarloSpinTemplateView::JackpotClickAction() {
    QuarloLogger::Info("Close jackpot clicked");
    // An exchange keeps the popup open for another go. Resetting the prize makes the next award go
    // through MatchingSlice and a new spin; left set, ActionSuccessfulBody would skip both.
    if (_isExchangeAction) {
        chosenPrizeIndex = UNSET_CHOSEN_PRIZE_VALUE;
        FireAnimation(closeJackpotCollectPanelAnimTrigger, "QuarloSpinTemplateView.CloseJackpot");
        return;
    }
    engine::Forget(CloseOffer(), "QuarloSpinTemplateView.CloseOffer");
}

engine::Task<void> QuarloSpinTemplateView::CloseOffer() {
    return Run(&QuarloSpinTemplateView::CloseOfferBody, this);
}

engine::Task<void> QuarloSpinTemplateView::CloseOfferBody() {
    // Locked before the exit animation, so a click during it cannot start a second close.
    SetButtonInteractable(claimPrizesButton, false);
    // No goods are handed on here: the purchase, the bonus claim and the
    // exchange each credited them already, and a second hand-over would pay
    // the player twice.
    auto exit = PlayAnimationTrigger(exitAnimTrigger);
    co_await exit;
    // The reference is read only after the wait, since the popup may have gone while the animation
    // played.
    if (IQuarloPopupRef* popup = popupRef.Get())
        popup->Close();
}

// --- animations and sounds ---------------------------------------------------

engine::Task<void> QuarloSpinTemplateView::PlayAnimationTrigger(std::string trigger) {
    return Run(&QuarloSpinTemplateView::AnimationBody, this, std::move(trigger));
}

engine::Task<void> QuarloSpinTemplateView::AnimationBody(std::string trigger) {
    // Without an animator the task ends at once, so the flows that wait for it carry on with no
    // delay.
    engine::Ref<engine::Animator> playing = animator;
    if (!playing)
        co_return;
    playing->SetTrigger(trigger);
    // Applied now, so that the length read after the frame is the
    // triggered state's and not the one it leaves.
    auto played = AnimatorExtensions::AwaitAnimation(playing);
    co_await played;
}

// For animations that run alongside the flow; name identifies the detached task.
void QuarloSpinTemplateView::FireAnimation(const std::string& trigger, const char* name) {
    engine::Forget(PlayAnimationTrigger(trigger), name);
}

void QuarloSpinTemplateView::PlayAudio(const std::string& name,
                                       const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    ISoundsGameAdapter* sounds = Sounds();
    if (sounds == nullptr)
        return;
    // A clip set on the view takes precedence over the named sound. StopAudio has to choose the
    // same way, or it would stop a sound that was not the one started.
    if (clip)
        sounds->PlayAudioClip(clip, loop);
    else
        sounds->PlayAudioClip(name, loop);
}

void QuarloSpinTemplateView::StopAudio(const std::string& name,
                                       const std::shared_ptr<engine::AudioClip>& clip) {
    ISoundsGameAdapter* sounds = Sounds();
    if (sounds == nullptr)
        return;
    if (clip)
        sounds->StopAudioClip(clip);
    else
        sounds->StopAudioClip(name);
}

// --- shown spins -------------------------------------------------------------

bool QuarloSpinTemplateView::WasSpinShownBefore() const {
    if (!_interactionZone)
        return false;
    const std::string stored = engine::Prefs::Store().GetString(SHOWN_SPINS_IZONE_IDS_KEY);
    if (GeneralUtilities::IsEmptyOrWhiteSpace(stored))
        return false;
    // Compares whole parts and does not search the text, so zone "12" is not found in a stored
    // "112".
    const std::vector<std::string> ids = SplitIds(stored);
    return std::find(ids.begin(), ids.end(), _interactionZone->Id()) != ids.end();
}

// The check for a stored id keeps duplicates out. Each id is added after a bar, so an empty store
// becomes "|7" and then "|7|9"; the leading empty part does no harm to the lookup.
void QuarloSpinTemplateView::SaveSpinShown() {
    if (!_interactionZone || WasSpinShownBefore())
        return;
    engine::KeyValueStore& store = engine::Prefs::Store();
    store.SetString(SHOWN_SPINS_IZONE_IDS_KEY,
                    store.GetString(SHOWN_SPINS_IZONE_IDS_KEY) + "|" + _interactionZone->Id());
}

void QuarloSpinTemplateView::RemoveSpinShown() {
    // This return also covers a missing zone, for which WasSpinShownBefore answers false, so the
    // loop below may read _interactionZone.
    if (!WasSpinShownBefore())
        return;
    engine::KeyValueStore& store = engine::Prefs::Store();
    std::string kept;
    // Tells the first kept part by a flag and not by empty text, because that part may itself be
    // empty: removing "7" from "|7|9" gives "|9".
    bool first = true;
    for (const std::string& id : SplitIds(store.GetString(SHOWN_SPINS_IZONE_IDS_KEY))) {
        if (id == _interactionZone->Id())
            continue;
        if (!first)
            kept += "|";
        kept += id;
        first = false;
    }
    store.SetString(SHOWN_SPINS_IZONE_IDS_KEY, kept);
}
