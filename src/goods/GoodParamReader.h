#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class CompositeParam;
class Param;

// Reads the positions of one good's socket composite as the kinds need them.
//
// Faults throw, to be caught per good by QuarloGoodsParamsParser:
// std::out_of_range for a required position beyond the end,
// GoodParamReader::InvalidCast for a composite (or a missing entry) where a
// plain value is expected, and std::invalid_argument (from
// MessageReadExtensions) for text that is not a whole number of the width.
// Refers to the composite, which must outlive it.
class GoodParamReader {
public:
    // A composite where a plain value was expected.
    class InvalidCast : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    explicit GoodParamReader(const CompositeParam& good) : m_good(good) {}

    // Required numbers.
    int32_t Int32(int position) const;
    int64_t Int64(int position) const;
    // fallback when the position is beyond the end or holds an empty value
    // (or an empty composite); otherwise the number.
    int32_t Int32Or(int position, int32_t fallback) const;
    int64_t Int64Or(int position, int64_t fallback) const;

private:
    const Param& Value(int position) const;
    // Beyond the end, or an empty value.
    bool IsAbsent(int position) const;

    const CompositeParam& m_good;
};
