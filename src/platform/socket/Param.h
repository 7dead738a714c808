#pragma once

#include <memory>
#include <string>
#include <vector>

class Param;

// The ordered parameters of a message or of a composite parameter. Parameters
// are held by shared pointers: a decoded tree is never changed afterwards, so
// a command may keep any part of it for as long as it likes, and a composite
// may share its very list with another (CompositeParam::SetParamsInternal).
// An entry may be null (a sender appended nothing); readers treat it as empty.
using ParamList = std::vector<std::shared_ptr<Param>>;

// One parameter of a socket message: a text value (SimpleParam) or a nested
// list of parameters (CompositeParam). Commands read parameters by position
// through MessageReadExtensions, never by name.
class Param {
public:
    virtual ~Param() = default;

    // The parameter's text; a composite's is the empty text. The reference
    // lives as long as the parameter.
    virtual const std::string& Value() const = 0;

    // Appends the log form: a simple parameter's text unchanged, a composite
    // as "{" + its children's log forms joined by "," + "}".
    virtual void AppendLogForm(std::string& out) const = 0;

    // The log form as a new text.
    std::string ToString() const;

protected:
    Param() = default;
    Param(const Param&) = default;
    Param& operator=(const Param&) = default;
};
