#pragma once
// Message tables: each window class binds (message, identifier) to a handler in one
// static table, looked up in table order. The handlers are pointers to member functions
// of the class that owns the table, taking nothing, the identifier, or the identifier and
// the message's parameter.

#include <span>
#include <type_traits>

namespace platform {

enum class Msg {
    kCommand,     // a menu command or a button click; identifier = command
    kEditUpdate,  // an edit's text was written, before it is shown
    kEditChange,  // an edit's text was written, after the update notification
    kSysCommand,  // a system-menu command; every identifier matches
};

class CmdTarget;
using MessageHandler = void (*)(CmdTarget& target, unsigned id, long param);

struct MessageEntry {
    Msg msg;
    unsigned firstId;
    unsigned lastId;
    MessageHandler handler;
};

class CmdTarget {
public:
    virtual ~CmdTarget() = default;

    // Runs the first handler of this object's table bound to (msg, id); false if none.
    bool OnCmdMsg(Msg msg, unsigned id, long param = 0);

protected:
    virtual std::span<const MessageEntry> GetMessageMap() const { return {}; }
};

namespace detail {

template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...) noexcept> {
    using Class = C;
};

template <auto Method>
void Invoke(CmdTarget& target, unsigned id, long param) {
    using Class = typename MemberOf<decltype(Method)>::Class;
    static_assert(std::is_base_of_v<CmdTarget, Class>, "handlers belong to a CmdTarget");
    Class& self = static_cast<Class&>(target);
    if constexpr (std::is_invocable_v<decltype(Method), Class&>) {
        (self.*Method)();
    } else if constexpr (std::is_invocable_v<decltype(Method), Class&, unsigned>) {
        (self.*Method)(id);
    } else {
        (self.*Method)(id, param);
    }
}

}  // namespace detail

template <auto Method>
constexpr MessageEntry OnCommand(unsigned id) {
    return {Msg::kCommand, id, id, &detail::Invoke<Method>};
}

template <auto Method>
constexpr MessageEntry OnCommandRange(unsigned firstId, unsigned lastId) {
    return {Msg::kCommand, firstId, lastId, &detail::Invoke<Method>};
}

template <auto Method>
constexpr MessageEntry OnEditUpdate(unsigned id) {
    return {Msg::kEditUpdate, id, id, &detail::Invoke<Method>};
}

template <auto Method>
constexpr MessageEntry OnEditChange(unsigned id) {
    return {Msg::kEditChange, id, id, &detail::Invoke<Method>};
}

template <auto Method>
constexpr MessageEntry OnSysCommand() {
    return {Msg::kSysCommand, 0, 0xFFFF, &detail::Invoke<Method>};
}

}  // namespace platform
