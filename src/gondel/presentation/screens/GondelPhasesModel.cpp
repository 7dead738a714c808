/*
 * Stores the phase record before calling the base, because ModelChanged handlers read it back
 * through GetDTO.
 */
#include "gondel/presentation/screens/GondelPhasesModel.h"

void GondelPhasesModel::InitModel(const std::any& context) {
    const auto* data = std::any_cast<std::shared_ptr<PhaseDataModel>>(&context);
    if (data == nullptr || *data == nullptr)
        return;
    _phaseData = *data;
    AbstractModel::InitModel(context);
}
