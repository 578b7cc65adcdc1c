// How the desktop shell is to run the game, and the command line that says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/Rc4.h"

namespace kavo::desktop {

struct Options {
    // The device's storage.
    std::string dataFolder;
    std::string assetsFolder;
    // The archive that the updater unpacks on the first run, if there is one.
    std::string packageFile;

    // The practice server's tables.
    std::string serverFolder;
    // The files that it offers to the updater. With them the version check runs against it.
    std::string updateFolder;
    // A release from which those files are made first, in the data folder.
    std::string releaseFolder;
    bool veteran = false;

    // With a gateway list the game uses that server, and no practice server starts.
    std::string gatewayList;
    std::optional<CipherKey> initialKey;
    // With an update base the version check runs.
    std::string updateBase;

    bool headless = false;
    // Frames advance only on command, and each waits for the practice server's replies.
    bool control = false;
    std::optional<std::int32_t> seed;
    std::optional<std::int64_t> clock;
};

// The sample pack, and the user's XDG data folder.
Options defaultOptions();

// Nothing when the user asked for the help text, which is then printed. Throws `std::runtime_error` for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace kavo::desktop
