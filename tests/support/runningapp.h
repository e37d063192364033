#pragma once

#include "shell/widgets/app.h"
#include "shell/widgets/framewindow.h"

#include "scriptedprompter.h"

#include <QTest>

#include <memory>

namespace kor::test {

// The whole program started headless, its message boxes answered by a fresh script.
struct RunningApp {
    ScriptedPrompter prompter;
    std::unique_ptr<shell::App> app;

    bool Start() {
        prompter = {};
        app = std::make_unique<shell::App>();
        app->SetPrompter(&prompter);
        app->Start();
        return QTest::qWaitForWindowExposed(app->Frame());
    }
    void Stop() { app.reset(); }
};

}  // namespace kor::test
