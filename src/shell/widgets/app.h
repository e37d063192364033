#pragma once

#include "documents/widgets/documentdialog.h"
#include "editor/form1.h"
#include "shell/widgets/helpwindow.h"
#include "shell/widgets/messageboxprompter.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QMdiSubWindow;

namespace kor::editor {
class CircuitWindow;
}

namespace kor::shell {

class FrameWindow;

// The running program: the circuit model, its windows and the commands of the circuit window.
class App : public QObject {
    Q_OBJECT

public:
    App();
    ~App() override;

    // Start-up: the load handler, then the circuit window maximised inside the frame.
    void Start();

    editor::Form1& Form() { return m_form; }
    FrameWindow* Frame() const { return m_frame.get(); }
    editor::CircuitWindow* CircuitWindow() const { return m_circuit; }
    QMdiSubWindow* CircuitSubWindow() const { return m_sub; }
    documents::DocumentDialog* SaveDialog() const { return m_saveDialog; }
    documents::DocumentDialog* LoadDialog() const { return m_loadDialog; }
    HelpWindow* Help() const { return m_help.Window(); }
    // Message boxes of every command; tests put a scripted one in.
    void SetPrompter(Prompter* prompter);

    void ClearCircuitCommand();
    void AskAndShowLoadDialog();
    void CalculateCommand();
    void ShowSaveDialog();
    void ShowHelpCommand();
    void QuitCommandClicked();

private:
    void Refresh();
    documents::DocumentDialog* ShowDialog(QPointer<documents::DocumentDialog>& dialog, bool save);

    editor::Form1 m_form;
    MessageBoxPrompter m_messageBoxes;
    Prompter* m_prompter = &m_messageBoxes;
    std::unique_ptr<Prompter> m_relay;
    std::unique_ptr<FrameWindow> m_frame;
    editor::CircuitWindow* m_circuit = nullptr;
    QMdiSubWindow* m_sub = nullptr;
    QPointer<documents::DocumentDialog> m_saveDialog;
    QPointer<documents::DocumentDialog> m_loadDialog;
    HelpCommand m_help;
};

}  // namespace kor::shell
