#pragma once

#include "base/prompter.h"

#include <QStringList>

#include <deque>

namespace kor::test {

// Answers message boxes from a script and records every text shown.
class ScriptedPrompter : public Prompter {
public:
    std::deque<bool> answers;  // for AskOkCancel, in order; OK when the script runs out
    QStringList asked;
    QStringList told;

    bool AskOkCancel(const QString& text) override {
        asked << text;
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Tell(const QString& text) override { told << text; }
};

}  // namespace kor::test
