// Files that an update installed and that prove damaged when they are read are fetched again: the device's file list
// forgets them and the device forgets its release number, so that the next version check compares the lists and
// downloads them. Meanwhile the engine finds the packaged copy in their place.
#pragma once

#include <string>
#include <vector>

namespace kavo {

// From now on, every damaged file that the engine reports is handled as below.
void watchForDamagedUpdates();

// Has the next version check fetch the file at `path` again, when it lies among the updated assets, or the files that
// the device's list has below it, when it is a folder.
void refetchAtNextCheck(const std::string& path);
void refetchAtNextCheck(const std::vector<std::string>& paths);

}  // namespace kavo
