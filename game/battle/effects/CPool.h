#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SpriteBatch.h"
#include "game/battle/Pooling.h"

#include <concepts>

/// A node that keeps every visual it ever made, and hands out an idle one before it makes another.
/// Members draw in the pool's own space. Add the pool to the tree before asking it for any.
template <class Member>
class CPool : public engine::Node {
public:
    const Members<Member>& getMembers() const { return m_members; }

protected:
    /// `name` is for the log. Members of one `sheet` draw in one batch; it may be null.
    bool initPool(const char* name, const char* sheet) {
        m_pName = name;
        if (!sheet)
            return true;
        m_pStage = engine::SpriteBatch::create(sheet);
        addChild(m_pStage);
        return m_pStage != nullptr;
    }

    /// An idle member for the caller to reset, or null when the pool is not in the tree. Members
    /// that come in types are asked for by their `row`: then only the first idle one is looked at,
    /// and the pool grows if that is of another type.
    template <class... Row>
    Member* take(const Row&... row) {
        if (!getParent()) {
            engine::log::error("[%s::fire] s_pParent be NULL", m_pName);
            return nullptr;
        }
        Member* idle = firstIdle(m_members);
        if (idle && (... && (idle->getType() == row.type)))
            return idle;
        return keep(engine::create<Member>(row...));
    }

    /// Resets what `take` gave, if it gave anything.
    template <class... Args>
    static Member* start(Member* member, const Args&... args) {
        if (member)
            member->reset(args...);
        return member;
    }

private:
    Member* keep(Member* member) {
        if (!member)
            return nullptr;
        m_members.emplace_back(member);
        if constexpr (std::derived_from<Member, engine::Node>)
            m_pStage->addChild(member);
        else
            member->addTo(*m_pStage);
        return member;
    }

    const char* m_pName = "";
    engine::Node* m_pStage = this;
    Members<Member> m_members;
};
