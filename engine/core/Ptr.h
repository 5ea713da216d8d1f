#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <utility>

namespace engine {

/// A pointer that keeps its `Object` alive. It converts to and from a plain pointer, so functions
/// take and return plain pointers and only the members that own something are `Ptr`s.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : m_object(object) {
        if (m_object)
            static_cast<Object*>(m_object)->retain();
    }
    template <std::derived_from<T> Derived>
    Ptr(const Ptr<Derived>& other) : Ptr(other.get()) {}
    Ptr(const Ptr& other) : Ptr(other.m_object) {}
    Ptr(Ptr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ptr() {
        if (m_object)
            static_cast<Object*>(m_object)->release();
    }

    Ptr& operator=(Ptr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

} // namespace engine
