// The files in the installed app's folder that tell the Java loader which native library to start.
#pragma once

#include <string>

namespace kavo {

// A version number and the library's digest.
std::string localVersionPath();
// The full path of the library to start.
std::string libraryPointerPath();
std::string libraryCopyPath(int number);

// On a fresh installation, makes the packaged library copy number 0 and records it as version 0.
void calusomd5();

}  // namespace kavo
