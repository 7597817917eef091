#pragma once

#include <memory>
#include <vector>

namespace pimsy {

/// Something that goes on until it is ended: a subscription, a tween, a delayed call, a request.
/// Whoever runs it keeps it alive and looks at `ended` before each step.
struct Activity {
    bool ended = false;
};

/// Owns an activity: destroying, resetting or overwriting the handle ends it.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Activity> activity) : _activity(std::move(activity)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle() { reset(); }

    /// False once the activity has been ended or has finished by itself.
    [[nodiscard]] bool active() const;
    void reset();

    /// Lets the activity go on with no owner. Only for one that refers to nothing shorter-lived than its
    /// runner.
    void detach() { _activity.reset(); }

private:
    std::weak_ptr<Activity> _activity;
};

/// Handles that end together, such as the armed controls of an open popup.
class Handles {
public:
    void operator+=(Handle handle);
    void clear() { _handles.clear(); }
    [[nodiscard]] bool active() const;

private:
    std::vector<Handle> _handles;
};

} // namespace pimsy
