/*
 * Runs a progress bar through a number of complete fills and then to its final fraction. DoFill
 * awaits the fills one after another and raises the counters after each. Every tween step goes
 * through UpdateTextSubscribers, which fires the marks reached and writes the percent. The
 * variants supply the tween, the reading and the reset of the value, so SetUpAnimation must come
 * before DoFill.
 */
#include "cardgame/animations/GenericValueAnimation.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/ui/Text.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The text's whole number plus one; 0 when it is not a 32-bit integer.
int64_t NextCount(std::string_view text) {
    // from_chars takes neither blanks nor a plus sign, so both are removed first. " +7 " then
    // gives 8, while "7%" gives 0.
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return 0;
    // Widened before adding, so 2147483647 becomes 2147483648 instead of overflowing.
    return static_cast<int64_t>(value) + 1;
}

}  // namespace

// Fired marks leave their list, so a new run that needs them must be set up again.
void GenericValueAnimation::SetUpAnimation(
    int32_t iterations, float endFillValue, float fullBarAnimationDuration,
    float partsOfBarFillAnimationDuration, std::optional<Texts> textToChangeEveryUpdateList,
    std::optional<Texts> textToChangeEveryFullBar,
    std::optional<std::vector<ValueToAction>> actionsOnValueList,
    std::optional<Actions> actionsOnAnimationDone) {
    _iterations = iterations;
    _endFillValue = endFillValue;
    _fullValueAnimationDuration = fullBarAnimationDuration;
    _partsOfValueFillAnimationDuration = partsOfBarFillAnimationDuration;
    _textToChangeOnUpdateList = std::move(textToChangeEveryUpdateList);
    _textToChangeEveryFullValue = std::move(textToChangeEveryFullBar);
    _actionsOnValueList = std::move(actionsOnValueList);
    _actionsOnAnimationDone = std::move(actionsOnAnimationDone);
}

// With two iterations and an end value of 0.4, the bar fills twice, each counter grows by two, and
// the value then runs to 0.4. Zero iterations go straight to the final fill.
engine::Task<void> GenericValueAnimation::DoFill() {
    for (int32_t i = 1; i <= _iterations; ++i) {
        co_await TaskUtils::DoTask(ShowBarFillsCompletely(), " ShowBarFillsCompletely()",
                                   TaskType::Animation);
        UpdateTextsOnFullBar(_textToChangeEveryFullValue);
    }
    engine::Tween tween = UpdateValueAndReturnTween();
    // Without a tween nothing will complete, so the done actions do not run either.
    if (!tween.IsValid())
        co_return;
    tween.OnUpdate([this] { UpdateTextSubscribers(GetValue()); });
    tween.OnComplete([this] { OnAnimationCompleted(); });
    co_await tween.Completion();
}

engine::Tween GenericValueAnimation::UpdateValueAndReturnTween() {
    return TweenValueTo(_endFillValue, _partsOfValueFillAnimationDuration);
}

engine::Task<void> GenericValueAnimation::ShowBarFillsCompletely() {
    // The first fill starts wherever the value stands; the later ones start at 0 because of the
    // reset below.
    engine::Tween tween = TweenValueTo(1.0f, _fullValueAnimationDuration);
    if (!tween.IsValid())
        co_return;
    tween.OnUpdate([this] { UpdateTextSubscribers(GetValue()); });
    co_await tween.Completion();
    ResetValue();
}

void GenericValueAnimation::UpdateTextSubscribers(float changingValue) {
    const auto percent = static_cast<int64_t>(changingValue * 100.0f);
    const std::string text = std::to_string(percent) + "%";
    if (_actionsOnValueList) {
        std::vector<ValueToAction>& marks = *_actionsOnValueList;
        for (std::size_t i = marks.size(); i-- > 0;) {
            // Marks are compared with the fraction, not the percent. With marks at 0.3 and 0.5, a
            // value of 0.4 fires only the first.
            if (marks[i].value > changingValue)
                continue;
            // Taken out first: an action may start another update.
            std::function<void()> action = std::move(marks[i].action);
            marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(i));
            if (action)
                action();
        }
    }
    // Written after the actions, so a listed label that an action changed ends with this percent.
    if (_textToChangeOnUpdateList)
        for (const engine::Ref<engine::Text>& label : *_textToChangeOnUpdateList)
            if (engine::Text* live = label.Get())
                live->SetText(text);
}

void GenericValueAnimation::UpdateTextsOnFullBar(const std::optional<Texts>& texts) {
    if (!texts)
        return;
    for (const engine::Ref<engine::Text>& label : *texts)
        if (engine::Text* live = label.Get())
            live->SetText(std::to_string(NextCount(live->GetText())));
}

// Unlike the marks, these actions stay in their list and run again after another fill.
void GenericValueAnimation::OnAnimationCompleted() {
    if (!_actionsOnAnimationDone)
        return;
    for (const std::function<void()>& action : *_actionsOnAnimationDone)
        if (action)
            action();
}
