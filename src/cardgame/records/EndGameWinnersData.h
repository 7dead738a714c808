#pragma once

#include <cstdint>
#include <vector>

#include "platform/socket/CompositeParam.h"

// The seat positions of a match's winners, in the order of the message.
class EndGameWinnersData {
public:
    EndGameWinnersData() = default;
    // Every child parsed as an integer; a child that is empty, a composite or
    // not a number throws std::invalid_argument.
    explicit EndGameWinnersData(const CompositeParam& winners);

    const std::vector<int32_t>& WinnersPos() const { return m_winnersPos; }

private:
    std::vector<int32_t> m_winnersPos;
};
