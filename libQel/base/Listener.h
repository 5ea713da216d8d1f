#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace qel {

/// Whom to tell of something: a target and one of its member functions, or else a lambda. The
/// handler may leave out trailing arguments that it has no use for.
///
/// The target is not kept alive: it must outlive whatever holds the listener, or unset it first.
/// Calling an unset listener does nothing, and a handler may replace the listener that calls it.
template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t, std::nullptr_t) {}

    /// Unset when either is null.
    template <class Target, class Signature, class Class>
    Listener(Target* target, Signature Class::*method) {
        if (target && method)
            hold(Member<Class, Signature>{target, method});
    }

    template <class Function>
    requires(!std::is_same_v<Function, Listener>) Listener(Function function) {
        hold(std::move(function));
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Callee> callee = m_pCallee)
            callee->call(args...);
    }

    /// The same member function of the same object. A lambda equals only its listener's copies.
    bool operator==(const Listener& other) const {
        return m_pCallee == other.m_pCallee ||
               (m_pCallee && other.m_pCallee && m_pCallee->equals(*other.m_pCallee));
    }

private:
    template <class Class, class Signature>
    struct Member {
        Class* target;
        Signature Class::*method;

        bool operator==(const Member&) const = default;

        template <class... Given>
        requires std::is_invocable_v<Signature Class::*, Class*, Given&...>
        void operator()(Given&... given) const { std::invoke(method, target, given...); }
    };

    struct Callee {
        virtual ~Callee() = default;
        virtual void call(Args... args) const = 0;
        virtual bool equals(const Callee& other) const = 0;
    };

    template <class Function>
    struct Holder final : Callee {
        explicit Holder(Function held) : function(std::move(held)) {}

        void call(Args... args) const override {
            callWithFirst(std::tie(args...), std::index_sequence_for<Args...>{});
        }

        bool equals([[maybe_unused]] const Callee& other) const override {
            if constexpr (requires { function.method; }) {
                const auto* twin = dynamic_cast<const Holder*>(&other);
                return twin && twin->function == function;
            }
            return false;
        }

        /// Drops arguments from the end until the function takes the rest.
        template <class Tuple, std::size_t... Index>
        void callWithFirst([[maybe_unused]] const Tuple& args,
                           std::index_sequence<Index...>) const {
            if constexpr (std::is_invocable_v<const Function&,
                                              std::tuple_element_t<Index, Tuple>...>) {
                function(std::get<Index>(args)...);
            } else {
                static_assert(sizeof...(Index) > 0, "the handler's parameters do not fit");
                if constexpr (sizeof...(Index) > 0)
                    callWithFirst(args, std::make_index_sequence<sizeof...(Index) - 1>{});
            }
        }

        Function function;
    };

    template <class Function>
    void hold(Function function) {
        m_pCallee = std::make_shared<Holder<Function>>(std::move(function));
    }

    std::shared_ptr<const Callee> m_pCallee;
};

using ValueHandler = Listener<float>;

} // namespace qel
