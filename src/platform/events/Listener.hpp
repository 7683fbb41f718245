#pragma once

#include "platform/events/Event.hpp"

#include <concepts>
#include <functional>
#include <type_traits>

namespace rampiro {

/// What is called when an event comes: `{this, &Home::stage_clickHandler}`, a static function, or a lambda.
/// It takes a reference to the event's own class, or nothing, and its result is ignored.
///
/// A listener with a receiver falls silent when the receiver is destroyed. Two listeners are equal when they
/// call the same function on the same receiver; a lambda is equal only to copies of its Listener.
class Listener {
public:
    Listener() = default;

    template <std::derived_from<Tracked> Receiver, typename Method>
    requires std::is_member_function_pointer_v<Method> Listener(Receiver* receiver, Method method)
        : _call(std::make_shared<const MethodCall<Receiver, Method>>(receiver, method)), _receiver(receiver),
          _hasReceiver(true) {}

    template <typename Function>
    requires(!std::is_member_function_pointer_v<Function>)
        Listener(const Tracked* receiver, Function function)
        : _call(std::make_shared<const FunctionCall<Function>>(std::move(function))), _receiver(receiver),
          _hasReceiver(true) {}

    /// Without a receiver: for static functions, and for lambdas that capture nothing shorter-lived than
    /// the source of the events.
    template <typename Function>
    requires(std::is_function_v<std::remove_pointer_t<Function>> || requires { &Function::operator(); })
        Listener(Function function)
        : _call(std::make_shared<const FunctionCall<Function>>(std::move(function))) {}

    /// False for an empty listener and for one whose receiver is gone.
    explicit operator bool() const { return _call && (!_hasReceiver || _receiver); }

    void operator()(Event& event) const {
        if (*this) {
            _call->call(event);
        }
    }

    friend bool operator==(const Listener& a, const Listener& b) {
        return a._receiver.get() == b._receiver.get() &&
               (a._call == b._call || (a._call && b._call && a._call->equals(*b._call)));
    }

private:
    struct Call {
        virtual ~Call() = default;
        virtual void call(Event& event) const = 0;
        virtual bool equals(const Call& other) const = 0;
    };

    /// Turns into a reference to whichever event class the handler asks for.
    struct AnyEvent {
        Event& event;

        template <std::derived_from<Event> Wanted>
        operator Wanted&() const {
            return dynamic_cast<Wanted&>(event);
        }
    };

    template <typename... Callee>
    static void callWith(Event& event, const Callee&... callee) {
        if constexpr (std::is_invocable_v<const Callee&..., Event&>) {
            std::invoke(callee..., event);
        } else if constexpr (std::is_invocable_v<const Callee&...>) {
            std::invoke(callee...);
        } else {
            std::invoke(callee..., AnyEvent{event});
        }
    }

    template <typename Receiver, typename Method>
    struct MethodCall final : Call {
        MethodCall(Receiver* object, Method member) : receiver(object), method(member) {}

        void call(Event& event) const override { callWith(event, method, receiver); }
        bool equals(const Call& other) const override {
            const auto* same = dynamic_cast<const MethodCall*>(&other);
            return same != nullptr && same->method == method;
        }

        Receiver* receiver;
        Method method;
    };

    template <typename Function>
    struct FunctionCall final : Call {
        explicit FunctionCall(Function callee) : function(std::move(callee)) {}

        void call(Event& event) const override { callWith(event, function); }
        bool equals([[maybe_unused]] const Call& other) const override {
            if constexpr (std::is_pointer_v<Function>) {
                const auto* same = dynamic_cast<const FunctionCall*>(&other);
                return same != nullptr && same->function == function;
            }
            return false;
        }

        Function function;
    };

    std::shared_ptr<const Call> _call;
    WeakRef<const Tracked> _receiver;
    bool _hasReceiver = false;
};

} // namespace rampiro
