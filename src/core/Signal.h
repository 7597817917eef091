#pragma once

#include "core/Handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace pimsy {

/// Calls its listeners in the order in which they connected.
///
/// A listener may connect, disconnect, emit again or destroy the signal while it is being called.
/// One that connects during an emit is first called by the next.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (_state)
            for (const auto& slot : _state->slots)
                slot->ended = true;
    }

    Handle connect(Listener listener) {
        if (!_state)
            _state = std::make_shared<State>();
        _state->sweep();
        const auto& slot = _state->slots.emplace_back(std::make_shared<Slot>());
        slot->listener = std::move(listener);
        return Handle(slot);
    }

    void emit(Args... args) const {
        if (!_state)
            return;
        const Emission emission(_state);
        const auto& slots = emission.state->slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i)
            if (!slots[i]->ended)
                slots[i]->listener(args...);
    }

    [[nodiscard]] bool hasListeners() const {
        return _state && std::ranges::any_of(_state->slots, [](const auto& slot) { return !slot->ended; });
    }

private:
    struct Slot : Activity {
        Listener listener;
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int emissions = 0;

        void sweep() {
            if (emissions == 0)
                std::erase_if(slots, [](const auto& slot) { return slot->ended; });
        }
    };

    /// Keeps the slots alive and in their places while they are being called.
    struct Emission {
        explicit Emission(std::shared_ptr<State> emitting) : state(std::move(emitting)) {
            ++state->emissions;
        }
        ~Emission() {
            --state->emissions;
            state->sweep();
        }
        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> _state;
};

} // namespace pimsy
