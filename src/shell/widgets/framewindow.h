#pragma once

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace kor::editor {
struct Form1;
}

namespace kor::shell {

// The frame: no menu, toolbar or status line; it holds only the circuit window, maximised.
class FrameWindow : public QMainWindow {
    Q_OBJECT

public:
    FrameWindow();

    // Shows the circuit window inside the frame, maximised, with the model's restored placement.
    QMdiSubWindow* HoldCircuitWindow(QWidget* circuitWindow, const editor::Form1& form);
    QMdiArea* Area() const { return m_area; }

private:
    void FitToCircuitWindow(QSize content);

    QMdiArea* m_area;
};

}  // namespace kor::shell
