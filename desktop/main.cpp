// Plays Kavo on a Linux desktop, in real time or by remote control.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "Device.h"
#include "RemoteControl.h"
#include "Window.h"
#include "scene/Director.h"

namespace kavo::desktop {
namespace {

void playInRealTime(Device& device, Window& window) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    const Director& director = Director::instance();
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director.getAnimationInterval()));
    auto lastFrame = Clock::now();
    auto due = lastFrame;
    while (!director.hasEnded()) {
        const auto now = Clock::now();
        window.handleEvents();
        device.advance(Seconds(now - std::exchange(lastFrame, now)).count());
        if (director.isAnimating()) device.draw();
        // A late frame is not made up for.
        due = std::max(due + interval, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

// Waits only briefly for a command, so that the window stays alive between two of them.
bool isInputWaiting() {
    constexpr int kPatienceMilliseconds = 50;
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return std::cin.rdbuf()->in_avail() != 0 || ::poll(&input, 1, kPatienceMilliseconds) > 0;
}

void playByCommands(Device& device, Window& window) {
    // Unsynchronised, the stream can tell how much it has read ahead.
    std::ios::sync_with_stdio(false);
    while (!Director::instance().hasEnded()) {
        if (window.handleEvents()) device.draw();
        if (!isInputWaiting()) continue;
        std::string line;
        if (!std::getline(std::cin, line)) return;
        std::cout << runCommand(device, line) << std::endl;
    }
}

void play(const Options& options) {
    Device device(options);
    Window window(device);
    if (options.control) {
        playByCommands(device, window);
    } else {
        playInRealTime(device, window);
    }
}

}  // namespace
}  // namespace kavo::desktop

int main(int argc, char** argv) {
    try {
        if (const auto options = kavo::desktop::parseOptions(argc, argv)) kavo::desktop::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "kavo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
