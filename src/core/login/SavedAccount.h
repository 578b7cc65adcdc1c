// The account of the last typed login. It is kept twice: in the settings store, and in a file of the download folder
// that outlives the app's own data. The password is in neither place in the clear.
#pragma once

#include <string>

#include "core/login/LoginMessages.h"

namespace kavo {

void saveAccount(const Credentials& credentials, bool saveUserName);
// From the settings store, or else from the file. What cannot be read is empty.
Credentials savedAccount();

void saveLoginCfgFileSD(const std::string& account, const std::string& password);
// Leaves both as they are when the file is missing or damaged.
void readLoginCfgFileSD(std::string& account, std::string& password);

}  // namespace kavo
