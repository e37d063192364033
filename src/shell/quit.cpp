/*
 * Returns the prompter's answer unchanged and leaves closing to the caller.
 */
#include "shell/quit.h"

using namespace Qt::StringLiterals;

namespace kor::shell {

bool QuitCommand(Prompter& prompter) {
    return prompter.AskOkCancel(u"Вы желаете завершить работу с программой?"_s);
}

}  // namespace kor::shell
