#pragma once

#include <memory>

namespace native {

// Owns what a C library hands out, and gives it back through `release`.
template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace native
