#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Param;
class ParamArena;

// One entry of a ParamList: a pointer to a parameter that either shares
// ownership of it (entries a sender appends, as std::shared_ptr) or borrows
// it from the arena of a decoded message, which the list that holds the entry
// keeps alive. A borrowed entry costs no reference count; copying it, or
// turning it into a std::shared_ptr, shares the arena instead, so a copy
// outlives the message as a shared pointer would. May be null.
class ParamRef {
public:
    ParamRef() noexcept = default;
    ParamRef(std::nullptr_t) noexcept {}
    template <typename T, typename = std::enable_if_t<std::is_convertible_v<T*, Param*>>>
    ParamRef(std::shared_ptr<T> param) noexcept : m_ptr(param.get()), m_owner(std::move(param)) {}

    ParamRef(const ParamRef& other) : m_ptr(other.m_ptr), m_owner(other.Share()) {}
    ParamRef(ParamRef&& other) noexcept : m_ptr(other.m_ptr), m_owner(std::move(other.m_owner)) {
        other.m_ptr = nullptr;
    }
    ParamRef& operator=(const ParamRef& other) {
        if (this != &other)
            *this = ParamRef(other);
        return *this;
    }
    ParamRef& operator=(ParamRef&& other) noexcept {
        m_ptr = other.m_ptr;
        m_owner = std::move(other.m_owner);
        if (this != &other)
            other.m_ptr = nullptr;
        return *this;
    }

    Param* get() const noexcept { return m_ptr; }
    Param& operator*() const noexcept { return *m_ptr; }
    Param* operator->() const noexcept { return m_ptr; }
    explicit operator bool() const noexcept { return m_ptr != nullptr; }

    // A shared pointer to the parameter that keeps it alive (for a borrowed
    // entry, by sharing its arena); null for a null entry.
    std::shared_ptr<Param> Share() const;
    operator std::shared_ptr<Param>() const { return Share(); }

    friend bool operator==(const ParamRef& ref, std::nullptr_t) noexcept { return !ref.m_ptr; }
    friend bool operator==(const ParamRef& a, const ParamRef& b) noexcept {
        return a.m_ptr == b.m_ptr;
    }

private:
    friend class ParamArena;
    // A borrowed entry: param lives in an arena that outlives the entry.
    explicit ParamRef(Param* param) noexcept : m_ptr(param) {}

    Param* m_ptr = nullptr;
    std::shared_ptr<Param> m_owner;  // empty for a borrowed entry
};

// The ordered parameters of a message or of a composite parameter. A decoded
// tree is never changed afterwards, so a command may keep any part of it for
// as long as it likes (copy an entry, or take it as a std::shared_ptr), and a
// composite may share its very list with another
// (CompositeParam::SetParamsInternal). An entry may be null (a sender
// appended nothing); readers treat it as empty.
//
// A vector of entries in use. A decoded list borrows its entries from its
// message's arena until it is first resized, which moves them into a vector
// of its own. Copying a list copies its entries (each copy keeps its
// parameter alive); moving it keeps what it refers to alive.
class ParamList {
public:
    using value_type = ParamRef;
    using iterator = ParamRef*;
    using const_iterator = const ParamRef*;

    ParamList() noexcept = default;
    ParamList(std::initializer_list<ParamRef> items) : m_own(items) {}
    ParamList(std::vector<std::shared_ptr<Param>> items);
    ParamList(const ParamList& other);
    ParamList(ParamList&& other) noexcept;
    ParamList& operator=(const ParamList& other);
    ParamList& operator=(ParamList&& other) noexcept;
    ~ParamList() = default;

    std::size_t size() const noexcept { return m_borrowed ? m_borrowedSize : m_own.size(); }
    bool empty() const noexcept { return size() == 0; }
    // Writable entries: for a decoded list, its arena learns that its tree
    // may have changed (see ParamArena).
    ParamRef* data() noexcept {
        if (m_home != nullptr)
            TouchHome();
        return m_borrowed ? m_borrowed : m_own.data();
    }
    const ParamRef* data() const noexcept { return m_borrowed ? m_borrowed : m_own.data(); }
    ParamRef* begin() noexcept { return data(); }
    ParamRef* end() noexcept { return data() + size(); }
    const ParamRef* begin() const noexcept { return data(); }
    const ParamRef* end() const noexcept { return data() + size(); }
    // Unchecked, as for std::vector.
    ParamRef& operator[](std::size_t i) noexcept { return data()[i]; }
    const ParamRef& operator[](std::size_t i) const noexcept { return data()[i]; }
    ParamRef& front() noexcept { return data()[0]; }
    const ParamRef& front() const noexcept { return data()[0]; }
    ParamRef& back() noexcept { return data()[size() - 1]; }
    const ParamRef& back() const noexcept { return data()[size() - 1]; }

    void push_back(ParamRef item) { Own().push_back(std::move(item)); }
    template <typename... Args>
    ParamRef& emplace_back(Args&&... args) {
        return Own().emplace_back(std::forward<Args>(args)...);
    }
    void pop_back() { Own().pop_back(); }
    void reserve(std::size_t n) { Own().reserve(n); }
    void clear() noexcept;
    // Removes the entry at position; returns the position after it.
    ParamRef* erase(const ParamRef* position);
    // Inserts item before position; returns where it now is.
    ParamRef* insert(const ParamRef* position, ParamRef item);

private:
    friend class ParamArena;

    // Moves borrowed entries into the list's own vector.
    std::vector<ParamRef>& Own();
    void TouchHome() const noexcept;

    std::vector<ParamRef> m_own;
    ParamRef* m_borrowed = nullptr;  // entries in an arena, when not null
    std::size_t m_borrowedSize = 0;
    ParamArena* m_home = nullptr;  // the arena that holds the borrowed entries
    // Keeps m_home alive for a list outside it (a message's); empty for a
    // list the arena itself holds.
    std::shared_ptr<ParamArena> m_keep;
};

// One parameter of a socket message: a text value (SimpleParam) or a nested
// list of parameters (CompositeParam). Commands read parameters by position
// through MessageReadExtensions, never by name.
class Param {
public:
    virtual ~Param() = default;

    // The parameter's text; a composite's is the empty text. The view lives
    // as long as the parameter (a decoded value points into its message's
    // arena, which every entry that keeps the parameter keeps alive): copy
    // it into a std::string to keep the text without the parameter.
    virtual std::string_view Value() const = 0;

    // Appends the log form: a simple parameter's text unchanged, a composite
    // as "{" + its children's log forms joined by "," + "}".
    virtual void AppendLogForm(std::string& out) const = 0;

    // The log form as a new text.
    std::string ToString() const;

protected:
    Param() = default;
    explicit Param(ParamArena* arena) noexcept : m_arena(arena) {}
    // A copy belongs to no arena.
    Param(const Param&) noexcept {}
    Param& operator=(const Param&) noexcept { return *this; }
    // Whether an arena holds this parameter (a decoded one).
    bool InArena() const noexcept { return m_arena != nullptr; }
    // Tells the arena that holds this parameter that the parameter may be
    // changed (a writable part of it was handed out).
    void TouchArena() const noexcept;

private:
    friend class ParamArena;
    friend class ParamRef;

    ParamArena* m_arena = nullptr;  // the arena that holds this parameter, if any
};
