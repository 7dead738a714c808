#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

// The readable C++ name of a type ("std::runtime_error"), or the raw mangled
// name when it cannot be demangled.
inline std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(type.name());
}

// "{type}: {what}" for a caught exception, as log lines show it. An exception
// that is not a std::exception reads "{type}: unknown exception"; a null
// pointer reads "unknown: unknown exception". Never throws for a non-null
// pointer it was given (the exception is rethrown and caught inside).
inline std::string DescribeException(std::exception_ptr error) {
    if (!error)
        return "unknown: unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return DemangledTypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return (type ? DemangledTypeName(*type) : std::string("unknown")) + ": unknown exception";
    }
}

// The what() text of `error`, or "unknown exception" for a null pointer or an
// exception that is not a std::exception. Never throws for a pointer it was
// given (the exception is rethrown and caught inside).
inline std::string ExceptionWhat(std::exception_ptr error) {
    if (!error)
        return "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// DescribeException of the exception being handled; call inside a catch.
inline std::string DescribeCurrentException() {
    return DescribeException(std::current_exception());
}

}  // namespace engine
