#pragma once

#include "engine/core/Ptr.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A plain value wrapped as an object, so that it can go into a `Dictionary`.
template <class T>
class Boxed : public Object {
public:
    explicit Boxed(T boxed) : value(boxed) {}

    const T value;
};

/// Objects by name. It keeps them alive. Asking for a missing name, or for the wrong type, gives
/// nothing.
class Dictionary : public Object {
public:
    static Dictionary* create() { return make<Dictionary>(); }

    void set(std::string_view key, Object* object) {
        m_entries.insert_or_assign(std::string(key), object);
    }
    void setInt(std::string_view key, int value) { set(key, make<Boxed<int>>(value)); }
    void setFloat(std::string_view key, float value) { set(key, make<Boxed<float>>(value)); }
    void setBool(std::string_view key, bool value) { set(key, make<Boxed<bool>>(value)); }

    template <class T = Object>
    T* get(std::string_view key) const {
        const auto entry = m_entries.find(key);
        return entry == m_entries.end() ? nullptr : dynamic_cast<T*>(entry->second.get());
    }
    std::optional<int> getInt(std::string_view key) const { return unbox<int>(key); }
    std::optional<float> getFloat(std::string_view key) const { return unbox<float>(key); }
    std::optional<bool> getBool(std::string_view key) const { return unbox<bool>(key); }

private:
    template <class T>
    std::optional<T> unbox(std::string_view key) const {
        const auto* boxed = get<Boxed<T>>(key);
        return boxed ? std::optional(boxed->value) : std::nullopt;
    }

    std::map<std::string, Ptr<Object>, std::less<>> m_entries;
};

} // namespace engine
