/*
 * Appends printf-style lines to a log file that is opened on first use; the longer form puts time
 * and source position in front and passes the result to the plain one.
 */
#include "core/platform/FileDef.h"

#include <cstdarg>

#include "base/Clock.h"
#include "files/Files.h"

namespace kavo {

std::FILE* FileDef::GetFileRef() {
    if (!m_tried) m_file.reset(files::openForAppending(m_path));
    m_tried = true;
    return m_file.get();
}

void CFileRW::saveFileInLocalFormat(const char* format, ...) {
    std::FILE* log = g_FileDef.GetFileRef();
    if (!log) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(log, format, arguments);
    va_end(arguments);
    std::fflush(log);
}

void CFileRW::saveFileInLocalFormatEx(const char* file, int line, const char* format, ...) {
    char message[1024];
    va_list arguments;
    va_start(arguments, format);
    // The result is the full length without the terminator, even when the text was cut: 1023 still
    // fits, 1024 is dropped.
    const int length = std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    if (length < 0 || length >= static_cast<int>(sizeof message)) return;

    const std::tm now = wallclock::localTime();
    // The message goes in as an argument, so a percent sign in it is not read as a format again.
    saveFileInLocalFormat("[%04d-%02d-%02d %02d:%02d:%02d] %s line:%d %s \r\n", now.tm_year + 1900, now.tm_mon + 1,
                          now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec, file, line, message);
}

}  // namespace kavo
