#pragma once

#include <utility>

namespace engine {

/// The base of everything that is shared by reference counting.
///
/// Make objects with `engine::create`. A new object is held only by the release pool, which lets
/// go of it at the end of the frame: to keep it, put it in the scene tree or in a `Ptr`.
/// Objects belong to the GL thread.
class Object {
public:
    Object() = default;
    /// A copy is a new object, with no holders of its own yet.
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The initialiser that `create` runs. Derived classes hide it with their own.
    bool init() { return true; }

    /// Hands the reference that `new` gave to the release pool.
    void autorelease();
    int getReferenceCount() const { return m_references; }

    /// Lets go of everything in the release pool. The director calls it after each frame.
    static void drainReleasePool();

private:
    template <class T>
    friend class Ptr;

    void retain() { ++m_references; }
    void release();

    int m_references = 1;
};

/// Builds a `T`, runs its `init(args...)` and hands it to the release pool.
/// Gives null when the initialiser fails.
template <class T, class... Args>
T* create(Args&&... args) {
    auto* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// Like `create`, for a class whose constructor does all the work and cannot fail.
template <class T, class... Args>
T* make(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

} // namespace engine
