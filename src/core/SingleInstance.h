#pragma once

#include <memory>
#include <stdexcept>

namespace pimsy {

namespace detail {
void keepInstance(std::shared_ptr<void> instance);
}

/// Destroys every single instance, newest first; the next `getInstance` starts afresh.
void dropInstances();

/// The base of a class that exists once: it is made on first use, and a second construction fails.
/// Its destructor must not ask for another single instance.
template <typename T>
class SingleInstance {
public:
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    static T& getInstance() {
        if (!_instance)
            detail::keepInstance(std::make_shared<T>());
        return static_cast<T&>(*_instance);
    }

protected:
    explicit SingleInstance(const char* refusal = "인스턴스 생성 오류") {
        if (_instance)
            throw std::logic_error(refusal);
        _instance = this;
    }
    ~SingleInstance() { _instance = nullptr; }

private:
    static inline SingleInstance* _instance = nullptr;
};

} // namespace pimsy
