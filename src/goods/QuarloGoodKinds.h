#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "goods/IGoodJsonSerializer.h"
#include "goods/IJsonGoodParser.h"
#include "goods/IParamsGoodParser.h"

class QuarloGood;

// The registration table of the kinds of goods: one default-constructed
// instance of every kind, filed under its type code, serving as that kind's
// reader and writer. Built at first use from the explicit list of the
// platform's kinds; a module with a kind of its own (the missions' token)
// adds it with Register before it reads goods. "BM" and "BC" are markers,
// not kinds, and are never registered.
//
// The table owns the instances for the life of the process; the registries
// hand out pointers into it. Main thread only.
class QuarloGoodKinds {
public:
    template <typename Interface>
    using Registry = std::map<std::string, const Interface*, std::less<>>;

    QuarloGoodKinds() = delete;

    // Type code to the kind's JSON reader.
    static const Registry<IJsonGoodParser>& JsonReaders();
    // Type code to the kind's JSON writer.
    static const Registry<IGoodJsonSerializer>& JsonWriters();

    // Type code to the kind's socket reader.
    static const Registry<IParamsGoodParser>& ParamsReaders();

    // The registered kind of code, or nullptr.
    static const QuarloGood* Find(std::string_view typeCode);

    // Adds a kind under its TypeCode. Returns false, with an Error line, and
    // keeps nothing when kind is null or its code is already registered (a
    // programming error).
    static bool Register(std::unique_ptr<QuarloGood> kind);
};
