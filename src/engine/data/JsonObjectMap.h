#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// The object type of engine::Json: the members of a JSON object in the order
// they were read or set, in one vector. Its keys are not const, so that the
// vector moves its members when it grows (a pair with a const key can only
// be copied, which deep-copies every nested value on every growth). Look-ups
// are linear, as suits server objects of a few dozen keys.
//
// The interface is what nlohmann::basic_json asks of an object type; the key
// of a member must not be changed through an iterator.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<Key, T>>>
class JsonObjectMap : public std::vector<std::pair<Key, T>, std::allocator<std::pair<Key, T>>> {
public:
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<Key, T>, std::allocator<std::pair<Key, T>>>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    JsonObjectMap() noexcept(noexcept(Container())) : Container{} {}
    template <class A>
    explicit JsonObjectMap(const A&) : Container{} {}
    template <class It>
    JsonObjectMap(It first, It last) : Container{first, last} {}
    JsonObjectMap(std::initializer_list<value_type> init) : Container{init} {}

    template <class K>
    iterator find(const K& key) {
        return std::find_if(this->begin(), this->end(),
                            [&](const value_type& member) { return member.first == key; });
    }
    template <class K>
    const_iterator find(const K& key) const {
        return std::find_if(this->begin(), this->end(),
                            [&](const value_type& member) { return member.first == key; });
    }
    template <class K>
    size_type count(const K& key) const {
        return find(key) == this->end() ? 0 : 1;
    }
    template <class K>
    bool contains(const K& key) const {
        return find(key) != this->end();
    }

    // The member of key, added with value at the end when there is none.
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        if (auto it = find(key); it != this->end())
            return {it, false};
        Container::emplace_back(std::forward<K>(key), std::forward<V>(value));
        return {std::prev(this->end()), true};
    }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    T& at(const K& key) {
        if (auto it = find(key); it != this->end())
            return it->second;
        throw std::out_of_range("key not found");
    }
    template <class K>
    const T& at(const K& key) const {
        if (auto it = find(key); it != this->end())
            return it->second;
        throw std::out_of_range("key not found");
    }

    // Removes the member of key, keeping the others' order; 1 when removed.
    template <class K>
    requires(!std::is_convertible_v<K, const_iterator>) size_type erase(const K& key) {
        auto it = find(key);
        if (it == this->end())
            return 0;
        Container::erase(it);
        return 1;
    }
    iterator erase(iterator pos) { return Container::erase(pos); }
    iterator erase(const_iterator pos) { return Container::erase(pos); }
    iterator erase(iterator first, iterator last) { return Container::erase(first, last); }
    iterator erase(const_iterator first, const_iterator last) {
        return Container::erase(first, last);
    }

    std::pair<iterator, bool> insert(value_type&& member) {
        return emplace(std::move(member.first), std::move(member.second));
    }
    std::pair<iterator, bool> insert(const value_type& member) {
        return emplace(member.first, member.second);
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first)
            insert(*first);
    }
};

}  // namespace engine
