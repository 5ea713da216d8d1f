#pragma once

#include "engine/scene/Node.h"

#include <initializer_list>
#include <vector>

/// Everything of one kind that a factory has made, in the order it was made. Nothing is freed
/// during a battle: a member that is done with goes idle and waits to be handed out again.
template <class Member>
using Members = std::vector<engine::Ptr<Member>>;

/// Null when all are in use.
template <class Member>
Member* firstIdle(const Members<Member>& members) {
    for (Member* member : members) {
        if (!member->getActive())
            return member;
    }
    return nullptr;
}

/// The first idle member, or else a new one made from `args` and added to `parent`. Null when that
/// cannot be made.
template <class Member, class... Args>
Member* takeOrMake(Members<Member>& members, engine::Node& parent, const Args&... args) {
    if (Member* idle = firstIdle(members))
        return idle;
    Member* member = engine::create<Member>(args...);
    if (member) {
        members.emplace_back(member);
        parent.addChild(member);
    }
    return member;
}

/// Appends those that are in use to `active`.
template <class Member, class Pointer>
void collectActive(const Members<Member>& members, std::vector<Pointer>& active) {
    for (Member* member : members) {
        if (member->getActive())
            active.push_back(member);
    }
}

/// Adds the parts of a node in order. False if one of them could not be made.
inline bool addAll(engine::Node& parent, std::initializer_list<engine::Node*> parts) {
    for (engine::Node* part : parts)
        parent.addChild(part);
    return std::ranges::count(parts, nullptr) == 0;
}
