/*
 * Moves the client's two matchmaking lines from a DTO into the model and back out again.
 */
#include "gondel/presentation/screens/GondelMatchMakingModel.h"

#include "gondel/presentation/screens/GondelMatchMakingModelDTO.h"

void GondelMatchMakingModel::InitModel(const std::any& context) {
    if (const auto* dto = std::any_cast<GondelMatchMakingModelDTO>(&context)) {
        _playerWins = dto->PlayerLevel;
        _playerWinRate = dto->WinRate;
    }
    // The base runs last, so that whoever hears its announcement already reads the new lines.
    MatchMakingModel::InitModel(context);
}

std::shared_ptr<DTO> GondelMatchMakingModel::GetDTO() {
    return std::make_shared<GondelMatchMakingModelDTO>(_playerWins, _playerWinRate);
}
