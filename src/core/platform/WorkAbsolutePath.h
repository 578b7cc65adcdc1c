// The game's folders on the device, and the tidying of paths.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

class WorkAbsolutePath {
public:
    enum CreateResult { kCreated = 0, kNoName = -1, kCannotCreate = -3 };

    // Every folder ends in a slash. `g_AbsolutePath` is the base folder and `g_ResPath` the app's folder in it.
    static inline std::string g_AbsolutePath;
    static inline std::string g_ResPath;
    // The gateway list, the saved account, the recharge cache and downloaded updates.
    static inline std::string g_DownLoadPath;
    // Downloaded tables.
    static inline std::string g_ResassetPath;
    static inline std::string g_UpdateresourcesPath;

    // The base folder: the SD card if there is one, else the app's writable folder.
    static const std::string& GetAbsolutePath();

    // Sets the app's folder, derives the others from it and has the engine search those that hold assets.
    static void setResPath(std::string path);

    // Creates `name` under the base folder, with every folder on the way.
    static CreateResult CreateDirect(std::string_view name);
    // The same for a folder that the game itself makes at every start: whatever else stands in its place (a file, a
    // pipe, a link to a device or to nothing) is removed first, so that one broken disk does not fail every start. A
    // link to a folder serves as the folder.
    static CreateResult CreateOwnFolder(std::string_view name);

    // Where the updater keeps the unpacked and the updated assets.
    static std::string unpackedAssetsPath();
    // Whether the engine looks there, after the downloaded tables and before the packaged assets.
    static void useUnpackedAssets(bool use);
};

// Turns backslashes into slashes, and runs of slashes into one.
void standardpath(std::string& path);

// Replaces until no `from` is left, also where a replacement makes a new one.
void replace_all(std::string& text, std::string_view from, std::string_view to);
// Replaces in one pass from left to right.
void replace_all_distinct(std::string& text, std::string_view from, std::string_view to);

}  // namespace kavo
