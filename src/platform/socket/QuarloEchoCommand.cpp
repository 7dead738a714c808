#include "platform/foundation/QuarloEchoCommand.h"

void QuarloEchoCommand::Execute(const MMessage& /*message*/) {
    if (answerDelegate)
        answerDelegate();
}
