// What may travel on the wire or in a file as its own bytes.
#pragma once

#include <bit>
#include <type_traits>

namespace kavo {

static_assert(std::endian::native == std::endian::little, "messages and data files are little-endian");

// A number or enumeration of at most 32 bits, or a struct or array of fixed-width fields. `long` and `size_t` are
// left out on purpose: their width differs between a phone and a desktop.
template <class T>
concept RawValue = std::is_trivially_copyable_v<T> &&
    (std::is_class_v<T> || std::is_array_v<T> || ((std::is_arithmetic_v<T> || std::is_enum_v<T>)&&sizeof(T) <= 4));

}  // namespace kavo
