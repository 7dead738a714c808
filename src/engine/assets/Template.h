#pragma once

#include <string>
#include <utility>

namespace engine {

class GameObject;
class Transform;

// The keyed asset of an object template: the core's code template under the
// same key (Templates::Register). Instantiate builds a fresh instance of it.
// Data template files come with the data template reader; a catalogue entry
// of this type with only a file fails to load until then.
class Template {
public:
    static constexpr const char* TypeName = "Template";

    explicit Template(std::string key) : m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }
    // Templates::Instantiate(Key(), parent): the new root, or nullptr with an
    // Error line.
    GameObject* Instantiate(Transform* parent) const;

private:
    std::string m_key;
};

}  // namespace engine
