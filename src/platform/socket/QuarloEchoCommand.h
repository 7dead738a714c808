#pragma once

#include <functional>

#include "platform/socket/Command.h"

// The handler of the keep-alive echo "XX": it runs the answer action. Its
// queue is None, so an echo answer is never held behind a queue lock.
class QuarloEchoCommand : public Command {
public:
    explicit QuarloEchoCommand(std::function<void()> answerDelegate)
        : answerDelegate(std::move(answerDelegate)) {}

    // Runs the answer action when there is one.
    void Execute(const MMessage& message) override;
    QueueTypes QueueType() const override { return QueueTypes::None; }

private:
    std::function<void()> answerDelegate;
};
