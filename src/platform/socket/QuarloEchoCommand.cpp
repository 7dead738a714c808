/*
 * Answers an echo through the stored callback, whatever the message holds.
 */
#include "platform/socket/QuarloEchoCommand.h"

void QuarloEchoCommand::Execute(const MMessage& /*message*/) {
    if (answerDelegate)
        answerDelegate();
}
