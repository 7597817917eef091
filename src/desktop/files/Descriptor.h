#pragma once

#include <unistd.h>

#include <utility>

namespace pimsy {

/// An open file descriptor, or none when the call that should have given one failed.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (*this)
            ::close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    [[nodiscard]] int get() const { return _number; }

private:
    int _number;
};

} // namespace pimsy
