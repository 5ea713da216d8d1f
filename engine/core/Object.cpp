/*
 * Counts references and holds new objects in one shared pool until it is drained.
 */
#include "engine/core/Object.h"

#include "engine/core/Immortal.h"

#include <vector>

namespace engine {
namespace {

struct ReleasePool {
    std::vector<Object*> objects;
};

} // namespace

void Object::autorelease() {
    immortal<ReleasePool>().objects.push_back(this);
}

void Object::release() {
    if (--m_references == 0)
        delete this;
}

void Object::drainReleasePool() {
    // A destructor may put more into the pool.
    std::vector<Object*>& pool = immortal<ReleasePool>().objects;
    // Each object leaves the pool before its release, because a destructor that adds to the vector
    // may move its storage.
    while (!pool.empty()) {
        Object* object = pool.back();
        pool.pop_back();
        object->release();
    }
}

} // namespace engine
