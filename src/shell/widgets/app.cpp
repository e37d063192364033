/*
 * Ties the circuit model to its windows and runs the commands behind the circuit window's buttons.
 * Start builds the frame and the circuit window and connects the signals. Commands that work on
 * the circuit change m_form first and then call Refresh, which brings the widgets in line.
 * Messages go through one relay, so the prompter can be exchanged while windows hold on to it.
 */
#include "shell/widgets/app.h"

#include "calc/calculate.h"
#include "documents/documents.h"
#include "documents/widgets/documentdialog.h"
#include "editor/widgets/circuitwindow.h"
#include "shell/captions.h"
#include "shell/quit.h"
#include "shell/widgets/framewindow.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace kor::shell {

// Hands each message box to whichever prompter is current.
class RelayPrompter : public Prompter {
public:
    // Takes the address of App's pointer, not the prompter itself. The pointer is read at each
    // call, so SetPrompter also takes effect for a circuit window built earlier.
    explicit RelayPrompter(Prompter** target) : m_target(target) {}
    bool AskOkCancel(const QString& text) override { return (*m_target)->AskOkCancel(text); }
    void Tell(const QString& text) override { (*m_target)->Tell(text); }

private:
    Prompter** m_target;
};

App::App() : m_relay(std::make_unique<RelayPrompter>(&m_prompter)) {}

App::~App() {
    // The destructor body runs before the members are destroyed, so the dialogs go while the form
    // and relay their handlers use still exist. A dialog already deleted reads as null here, and
    // deleting null does nothing.
    delete m_saveDialog;
    delete m_loadDialog;
}

// Null brings the normal message boxes back. The prompter is not owned, so the caller must keep it
// alive while it is set.
void App::SetPrompter(Prompter* prompter) { m_prompter = prompter ? prompter : &m_messageBoxes; }

void App::Start() {
    editor::BuildCatalog(m_form);
    m_frame = std::make_unique<FrameWindow>();
    m_messageBoxes.SetParent(m_frame.get());
    // Made without a parent and handed to the frame below; App keeps a plain pointer and does not
    // delete it.
    m_circuit = new editor::CircuitWindow(m_form, *m_relay);
    connect(m_circuit, &editor::CircuitWindow::newClicked, this, &App::ClearCircuitCommand);
    connect(m_circuit, &editor::CircuitWindow::loadClicked, this, &App::AskAndShowLoadDialog);
    connect(m_circuit, &editor::CircuitWindow::calculateClicked, this, &App::CalculateCommand);
    connect(m_circuit, &editor::CircuitWindow::saveClicked, this, &App::ShowSaveDialog);
    connect(m_circuit, &editor::CircuitWindow::helpClicked, this, &App::ShowHelpCommand);
    connect(m_circuit, &editor::CircuitWindow::quitClicked, this, &App::QuitCommandClicked);
    // The language button is hidden by design, but its Click is wired as any other.
    connect(m_circuit, &editor::CircuitWindow::languageClicked, this, [this] {
        SwitchLanguage(m_form);
        Refresh();
    });
    m_sub = m_frame->HoldCircuitWindow(m_circuit, m_form);
    // Has to follow HoldCircuitWindow, which returns the receiver m_sub.
    connect(m_circuit, &editor::CircuitWindow::captionChanged, m_sub, &QWidget::setWindowTitle);
    m_frame->show();
}

void App::Refresh() {
    // The circuit window is null until Start, so a command run earlier changes only the model.
    if (m_circuit) m_circuit->Sync();
}

void App::ClearCircuitCommand() {
    editor::ClearCircuit(m_form.store);
    Refresh();
}

void App::CalculateCommand() {
    calc::Calculate(m_form, *m_relay);
    Refresh();
}

void App::AskAndShowLoadDialog() {
    const bool show = documents::AskLoad(m_form, *m_relay);
    // Runs whatever the answer was, and before the dialog appears.
    Refresh();
    if (show) ShowDialog(m_loadDialog, false);
}

void App::ShowSaveDialog() { ShowDialog(m_saveDialog, true); }

documents::DocumentDialog* App::ShowDialog(QPointer<documents::DocumentDialog>& dialog, bool save) {
    using documents::DocumentDialog;
    const auto kind = save ? documents::DialogKind::Save : documents::DialogKind::Load;
    // `save` is captured by value because the handler runs long after this call has returned.
    return DocumentDialog::ShowDialog(dialog, kind, [this, save](DocumentDialog& fresh) {
        connect(&fresh, &DocumentDialog::ActionRequested, this,
                [this, save](const QString& folder, const QString& name) {
                    if (save) {
                        documents::SaveDocument(m_form, *m_relay, folder, name);
                    } else {
                        documents::LoadDocument(m_form, *m_relay, folder, name);
                    }
                    Refresh();
                });
    });
}

void App::ShowHelpCommand() { m_help.ShowHelp(); }

void App::QuitCommandClicked() {
    // A refusal leaves everything as it is.
    if (!QuitCommand(*m_relay)) return;
    // Ends at once: every window closes, nothing is asked or saved.
    QApplication::closeAllWindows();
    QApplication::quit();
}

}  // namespace kor::shell
