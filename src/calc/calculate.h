#pragma once

#include "editor/form1.h"
#include "base/prompter.h"

namespace kor::calc {

// The Click of the "Calcu-  late" button: the whole DC calculation, from the parameter rows to
// the instruments' readings. A refusal is told in a message box and ends the command; the
// readings of the previous calculation then stay.
void Calculate(editor::Form1& form, Prompter& prompter);

}  // namespace kor::calc
