// The sounds of buttons. They are silent while the player has sound effects switched off.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

namespace sound {
inline constexpr std::string_view kNone;
inline constexpr std::string_view kConfirm = "music/menu_clic_on.mp3";
inline constexpr std::string_view kCancel = "music/menu_cancel.mp3";  // close and back
inline constexpr std::string_view kPage = "music/menu_page.mp3";      // pages and tabs
inline constexpr std::string_view kRun = "music/run_clic_on.mp3";
inline constexpr std::string_view kSuccess = "music/chenggong.mp3";
inline constexpr std::string_view kTaskSuccess = "music/result_renwuchenggong.mp3";
}  // namespace sound

void playSound(std::string_view file);

// Plays its sound when it goes out of scope, that is when the handler returns by whichever path.
class auto_play_audio {
public:
    explicit auto_play_audio(std::string_view file) : m_file(file) {}
    auto_play_audio(const auto_play_audio&) = delete;
    auto_play_audio& operator=(const auto_play_audio&) = delete;
    ~auto_play_audio() { playSound(m_file); }

private:
    std::string m_file;
};

}  // namespace kavo
