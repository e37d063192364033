#pragma once

#include <QString>

namespace kor {

// Modal message boxes with no title of the program's own; tests answer them.
class Prompter {
public:
    virtual ~Prompter() = default;
    // OK and Cancel; true for OK.
    virtual bool AskOkCancel(const QString& text) = 0;
    // OK only.
    virtual void Tell(const QString& text) = 0;
};

}  // namespace kor
