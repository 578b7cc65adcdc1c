// A log file on the SD card for developers who debug on a device. No feature of the game writes to it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace kavo {

class FileDef {
public:
    explicit FileDef(std::string path = "/mnt/sdcard/kavoout.log") : m_path(std::move(path)) {}

    // Opens the file for appending on first use. Null when that failed; it is not tried again.
    std::FILE* GetFileRef();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string m_path;
    std::unique_ptr<std::FILE, Closer> m_file;
    bool m_tried = false;
};

inline FileDef g_FileDef;

// Both append to `g_FileDef` and flush. The format is the developer's own literal, which the compiler checks.
struct CFileRW {
    [[gnu::format(printf, 1, 2)]] static void saveFileInLocalFormat(const char* format, ...);
    // One line with the time and the place in the source. A message of over 1023 characters is dropped.
    [[gnu::format(printf, 3, 4)]] static void saveFileInLocalFormatEx(const char* file, int line, const char* format,
                                                                      ...);
};

}  // namespace kavo
