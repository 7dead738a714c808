/*
 * Maps a size to its printed word; a value that matches no case gives "Unknown".
 */
#include "goods/views/GoodSize.h"

std::string_view GoodSizeName(GoodSize size) {
    switch (size) {
        case GoodSize::Medium:
            return "Medium";
        case GoodSize::Small:
            return "Small";
        case GoodSize::Large:
            return "Large";
    }
    return "Unknown";
}
