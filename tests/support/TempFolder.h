// A fresh folder that is removed, with all in it, at the end of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kavo::test {

class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
        m_path += '/';
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    // With a trailing slash.
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + name; }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "kavo-XXXXXX";
};

}  // namespace kavo::test
