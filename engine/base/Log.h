// The platform log. Safe to call from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kavo {

void writeLogLine(std::string_view line);

// Sends the lines to `sink` in place of standard error; an empty function restores that.
void setLogSink(std::function<void(std::string_view)> sink);

// Logs texts and numbers, joined as they come: logLine("table ", name, " has ", count, " rows").
template <class... Pieces>
void logLine(const Pieces&... pieces) {
    std::string line;
    const auto append = [&line]<class Piece>(const Piece& piece) {
        if constexpr (std::is_arithmetic_v<Piece>) {
            line += std::to_string(piece);
        } else {
            line += piece;
        }
    };
    (append(pieces), ...);
    writeLogLine(line);
}

}  // namespace kavo
