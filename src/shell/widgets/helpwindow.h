#pragma once

#include <QPointer>
#include <QWidget>

namespace kor::shell {

// The help window: a top-level page of labels "Label1_0" to "Label1_17" placed by the screen's
// DPI, its texts read from the ":/help" resource. It destroys itself when closed.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow();
};

// Keeps the program's one help window: closing it destroys it, the next ShowHelp makes it anew.
// Deleting the holder closes the window with it.
class HelpCommand {
public:
    HelpCommand() = default;
    HelpCommand(const HelpCommand&) = delete;
    HelpCommand& operator=(const HelpCommand&) = delete;
    ~HelpCommand();

    // Command4's Click: shows the help window modeless and brings it to the front.
    void ShowHelp();
    // The open help window, null while there is none.
    HelpWindow* Window() const { return m_window; }

private:
    QPointer<HelpWindow> m_window;
};

}  // namespace kor::shell
