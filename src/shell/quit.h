#pragma once

#include "base/prompter.h"

namespace kor::shell {

// Asks before ending; true when the user confirmed and the program is to end at once.
bool QuitCommand(Prompter& prompter);

}  // namespace kor::shell
