#pragma once

#include "goods/views/HorizontalAlignment.h"
#include "goods/views/VerticalAlignment.h"

// The alignment of a goods list's cells inside its grid: where the slack of
// a partly filled row and of the unused rows goes. A plain value.
class GoodsListAlignment {
public:
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Center;

    GoodsListAlignment() = default;
    GoodsListAlignment(VerticalAlignment v, HorizontalAlignment h) : horizontal(h), vertical(v) {}

    VerticalAlignment Vertical() const { return vertical; }
    void SetVertical(VerticalAlignment value) { vertical = value; }
    HorizontalAlignment Horizontal() const { return horizontal; }
    void SetHorizontal(HorizontalAlignment value) { horizontal = value; }
};
