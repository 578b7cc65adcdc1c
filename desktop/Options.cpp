/*
 * Turns the command line into Options. Defaults are filled in first, the parser overwrites the
 * fields whose options were given, and the key and the update address are converted afterwards
 * because they need checks or additions of their own.
 */
#include "Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace kavo::desktop {
namespace {

std::string environment(const char* name) {
    // getenv gives null for an unset variable, from which no std::string may be built; callers see
    // unset and empty alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string userDataFolder() {
    const std::string xdg = environment("XDG_DATA_HOME");
    return (xdg.empty() ? environment("HOME") + "/.local/share" : xdg) + "/kavo";
}

CipherKey parseKey(const std::string& hex) {
    CipherKey key{};
    // The length is checked before any digit is read, so the loop stays inside the text: two
    // digits for each byte of the key.
    bool valid = hex.size() == 2 * key.size();
    for (std::size_t i = 0; valid && i < key.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        // from_chars stops at the first character that is no hexadecimal digit, so a pair counts
        // only if both were used: "4f" gives 79, while "7g" stops after the 7.
        valid = std::from_chars(digits, digits + 2, key[i], 16).ptr == digits + 2;
    }
    if (!valid) throw std::runtime_error("--key takes 16 hexadecimal digits");
    return key;
}

// A bare server address gets the path that resource servers use.
std::string completeUpdateBase(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    const std::size_t scheme = url.find("://");
    const bool hasPath = url.find('/', scheme == url.npos ? 0 : scheme + 3) != url.npos;
    return url + (hasPath ? "/" : "/kavo_res/zv/");
}

}  // namespace

Options defaultOptions() {
    return {.dataFolder = userDataFolder(), .assetsFolder = KAVO_PACK_ASSETS, .serverFolder = KAVO_PACK_SERVER};
}

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options = defaultOptions();
    std::string key;

    CLI::App app("Kavo, a card-battle role-playing game", "play");
    app.add_flag("--build-only")->description("Build and stop");
    app.add_option("--data", options.dataFolder, "The device's storage (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--assets", options.assetsFolder, "The packaged assets (default: the sample pack)")
        ->type_name("DIR");
    app.add_flag("--veteran", options.veteran, "Accounts new to the practice server start far into the game");
    auto* gatewayOption = app.add_option("--gateway-list", options.gatewayList, "Use another server")->type_name("URL");
    auto* keyOption = app.add_option("--key", key, "That server's 8-byte initial key")->type_name("HEX");
    // The key belongs to the other server, so neither option is accepted alone.
    gatewayOption->needs(keyOption);
    keyOption->needs(gatewayOption);
    app.add_option("--update-base", options.updateBase, "Run the version check against this address")->type_name("URL");
    // Refused beside a gateway list, because then no practice server runs that could offer the
    // release.
    app.add_option("--release", options.releaseFolder, "Have the practice server offer DIR/assets as an update")
        ->type_name("DIR")
        ->excludes(gatewayOption);
    app.add_flag("--headless", options.headless, "No window and no sound; still draws");
    app.add_flag("--control", options.control, "Frames advance only by commands on standard input");
    app.add_option("--seed", options.seed, "Repeatable random numbers")->type_name("N");
    // The time must fit 32 unsigned bits, 0 to 4294967295; the empty description keeps these
    // bounds out of the help text.
    app.add_option("--clock", options.clock, "Start the wall clock at this time")
        ->type_name("UNIXTIME")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{UINT32_MAX}).description(""));

    // Only the request for help is caught. Other parse errors go on to the caller as CLI11's
    // exceptions, which derive from std::runtime_error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    // Tests the option rather than the text, so whatever was passed as a key is either parsed or
    // refused.
    if (*keyOption) options.initialKey = parseKey(key);
    if (!options.updateBase.empty()) options.updateBase = completeUpdateBase(options.updateBase);
    return options;
}

}  // namespace kavo::desktop
