#include "platform/socket/Param.h"

#include "platform/socket/ParamArena.h"

std::string Param::ToString() const {
    std::string out;
    AppendLogForm(out);
    return out;
}

void Param::TouchArena() const noexcept {
    if (m_arena != nullptr)
        m_arena->Touch();
}

std::shared_ptr<Param> ParamRef::Share() const {
    if (m_owner || m_ptr == nullptr)
        return m_owner;
    // Borrowed: the arena that holds the parameter is alive while the entry
    // is read, since the list of the entry keeps it.
    if (m_ptr->m_arena != nullptr)
        return std::shared_ptr<Param>(m_ptr->m_arena->shared_from_this(), m_ptr);
    return std::shared_ptr<Param>(std::shared_ptr<Param>(), m_ptr);
}

ParamList::ParamList(std::vector<std::shared_ptr<Param>> items) {
    m_own.reserve(items.size());
    for (auto& item : items)
        m_own.emplace_back(std::move(item));
}

ParamList::ParamList(const ParamList& other) : m_own(other.begin(), other.end()) {}

ParamList::ParamList(ParamList&& other) noexcept
    : m_own(std::move(other.m_own)),
      m_borrowed(other.m_borrowed),
      m_borrowedSize(other.m_borrowedSize),
      m_home(other.m_home),
      m_keep(std::move(other.m_keep)) {
    // A list the arena holds has no keep of its own; once moved out of the
    // arena, the list must keep the arena alive itself.
    if (m_home != nullptr && !m_keep)
        m_keep = m_home->shared_from_this();
    other.m_own.clear();
    other.m_borrowed = nullptr;
    other.m_borrowedSize = 0;
    other.m_home = nullptr;
}

ParamList& ParamList::operator=(const ParamList& other) {
    if (this != &other)
        *this = ParamList(other);
    return *this;
}

ParamList& ParamList::operator=(ParamList&& other) noexcept {
    if (this == &other)
        return *this;
    // Entries borrowed from this list's arena may be about to be replaced by
    // entries of the same arena: take the other's keep first.
    ParamList moved(std::move(other));
    m_own = std::move(moved.m_own);
    m_borrowed = moved.m_borrowed;
    m_borrowedSize = moved.m_borrowedSize;
    m_home = moved.m_home;
    m_keep = std::move(moved.m_keep);
    moved.m_borrowed = nullptr;
    return *this;
}

void ParamList::clear() noexcept {
    m_own.clear();
    m_borrowed = nullptr;
    m_borrowedSize = 0;
    // m_keep stays: entries moved into m_own may still borrow from it.
}

ParamRef* ParamList::erase(const ParamRef* position) {
    const std::ptrdiff_t at = position - data();
    auto& own = Own();
    return own.data() + (own.erase(own.begin() + at) - own.begin());
}

ParamRef* ParamList::insert(const ParamRef* position, ParamRef item) {
    const std::ptrdiff_t at = position - data();
    auto& own = Own();
    return own.data() + (own.insert(own.begin() + at, std::move(item)) - own.begin());
}

void ParamList::TouchHome() const noexcept {
    m_home->Touch();
}

std::vector<ParamRef>& ParamList::Own() {
    if (m_home != nullptr)
        TouchHome();
    if (m_borrowed != nullptr) {
        std::vector<ParamRef> own;
        own.reserve(m_borrowedSize + 1);
        for (std::size_t i = 0; i < m_borrowedSize; ++i)
            own.push_back(std::move(m_borrowed[i]));
        m_own = std::move(own);
        m_borrowed = nullptr;
        m_borrowedSize = 0;
        // m_home and m_keep stay: the moved entries still borrow from them.
    }
    return m_own;
}
