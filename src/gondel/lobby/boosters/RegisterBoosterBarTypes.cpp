#include "gondel/lobby/boosters/RegisterBoosterBarTypes.h"

#include "engine/data/Types.h"

void RegisterBoosterBarTypes(engine::Types& types) {
    (void)types;
}
