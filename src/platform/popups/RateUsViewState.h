#pragma once

#include <cstdint>

// Where the rate-us popup stands: the player rates (Rating), the store's
// review runs (ExternalRating), or the player was offered to share feedback
// (Feedback).
enum class RateUsViewState : int32_t { Rating = 0, ExternalRating = 1, Feedback = 2 };
