#pragma once

#include "editor/form1.h"

namespace kor::shell {

// The Click of the hidden language button Command7: its caption names the language the click
// applies (German, English, Russian in turn from the design caption "Deu"); any other caption
// leaves the window as it is. Command4 and everything outside the 13 captions stay untouched.
void SwitchLanguage(editor::Form1& form);

}  // namespace kor::shell
