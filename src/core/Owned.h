// Ownership of a C library's resource: `Owned<std::FILE, std::fclose>`.
#pragma once

#include <memory>

namespace kavo {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace kavo
