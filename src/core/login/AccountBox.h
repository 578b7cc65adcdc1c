// The edit boxes of the login and registration dialogs, whose frames are part of the pictures behind them.
#pragma once

#include "widgets/EditBox.h"

namespace kavo {

EditBox* addAccountBox(Node& dialog, Point center, Size size);
EditBox* addPasswordBox(Node& dialog, Point center, Size size);

}  // namespace kavo
