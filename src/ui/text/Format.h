// The checked formatter for printf-style texts. Texts are data, so a wrong placeholder must never be able to crash.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace kavo {

// One argument together with its type. A text is only referred to, so an argument must not outlive its call.
struct FormatArg {
    enum class Kind { Integer, Real, Text };

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArg(T value) : integer(static_cast<std::int64_t>(value)) {}
    template <std::floating_point T>
    FormatArg(T value) : kind(Kind::Real), real(value) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}
    FormatArg(const char* value) : FormatArg(std::string_view(value ? value : "")) {}
    // A fixed field of a record, which may lack its NUL.
    template <std::size_t Length>
    static FormatArg fromField(const char (&field)[Length]) {
        const std::string_view whole(field, Length);
        return whole.substr(0, whole.find('\0'));
    }

    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

template <class T>
FormatArg toFormatArg(const T& value) {
    if constexpr (std::is_array_v<T>) {
        return FormatArg::fromField(value);
    } else {
        return value;
    }
}

std::string formatWith(std::string_view pattern, std::span<const FormatArg> args);

// Fills the placeholders of `pattern` in order: formatText("Lv%02d %s", 7, name). An argument of another type than its
// placeholder is shown in its own plain form, a placeholder without an argument shows nothing, surplus arguments are
// ignored, and a percent sign that starts no placeholder stands for itself.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{toFormatArg(args)...};
    return formatWith(pattern, list);
}

}  // namespace kavo
