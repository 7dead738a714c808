#pragma once

// A configuration record that hands out an equal, independent copy of itself.
template <typename T>
class IConfigDeepCopyable {
public:
    virtual ~IConfigDeepCopyable() = default;
    // A new T equal to this one.
    virtual T GetDeepCopy() const = 0;
};
