#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAny.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IContentContainerGameAdapter.h"

// The container of kind T from the adapter, or null when the adapter gives
// none or `timeout` of real time passes first (a late answer is dropped).
// The one fetch with a time limit that the feature controllers share.
// `onAnswer`, when given, receives the adapter's answer whenever it comes,
// also after the time limit (a caller that keeps a late container); it must
// not refer to what may be gone by then.
template <typename T>
engine::Task<std::shared_ptr<const T>> FetchContentContainer(
    IContentContainerGameAdapter& adapter, std::chrono::milliseconds timeout,
    std::function<void(const std::shared_ptr<const T>&)> onAnswer = {}) {
    auto fetched = std::make_shared<std::shared_ptr<const T>>();
    engine::TaskCompletionSource<void> answered;
    adapter.GetContentContainer<T>(
        [fetched, answered, onAnswer = std::move(onAnswer)](std::shared_ptr<const T> container) {
            if (onAnswer)
                onAnswer(container);
            *fetched = std::move(container);
            answered.TrySetResult();
        });
    engine::CancellationTokenSource stopTimer;
    engine::Task<bool> expired =
        engine::Delay(timeout, stopTimer.Token(), engine::TimeSource::Realtime);
    const std::size_t first = co_await engine::WhenAny(answered.Task(), expired);
    stopTimer.Cancel();
    co_return first == 0 ? *fetched : nullptr;
}

// The same for a controller whose adapter may not be set (null then), with
// the time limit in seconds as its settings give it.
template <typename T>
engine::Task<std::shared_ptr<const T>> FetchContentContainer(IContentContainerGameAdapter* adapter,
                                                             float timeoutSeconds) {
    if (adapter == nullptr)
        co_return nullptr;
    co_return co_await FetchContentContainer<T>(
        *adapter, std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(timeoutSeconds)));
}
