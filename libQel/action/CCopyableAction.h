#pragma once

#include "engine/actions/Action.h"

namespace qel {

/// The base of the toolkit's actions: it clones a `Self` by copying it.
///
/// Those that call something keep neither their target nor an object argument alive, so make the
/// target the node that runs the action, or an ancestor of it.
template <class Self>
class CCopyableAction : public engine::Action {
public:
    using Action::Action;

    Action* clone() const override { return engine::make<Self>(static_cast<const Self&>(*this)); }
};

} // namespace qel
