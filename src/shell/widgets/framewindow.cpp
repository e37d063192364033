#include "shell/widgets/framewindow.h"

#include "editor/form1.h"
#include "base/widgets/fonts.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace kor::shell {

FrameWindow::FrameWindow() : m_area(new QMdiArea(this)) {
    setObjectName(u"MDIForm1"_s);
    setWindowTitle(u"Korwerk"_s);
    setCentralWidget(m_area);
    const qreal dpi = logicalDpiY();
    resize(TwipsToPixels(11685, dpi), TwipsToPixels(5865, dpi));
}

// The design size leaves most of the field out of sight; where the screen has room the frame
// grows to show the whole circuit window.
void FrameWindow::FitToCircuitWindow(QSize content) {
    const QScreen* display = screen();
    if (!display) return;
    const QSize room = display->availableGeometry().size();
    const QSize chrome(40, 60);  // the child's title bar and the frames around it
    const QSize wanted = size().expandedTo(content + chrome).boundedTo(room);
    if (wanted != size()) resize(wanted);
}

QMdiSubWindow* FrameWindow::HoldCircuitWindow(QWidget* circuitWindow, const editor::Form1& form) {
    // The field is wider than small screens: a scroll area keeps all of it reachable.
    auto* scroll = new QScrollArea;
    scroll->setWidget(circuitWindow);
    scroll->setBackgroundRole(QPalette::Window);
    scroll->setPalette(circuitWindow->palette());
    scroll->setFrameShape(QFrame::NoFrame);
    // The circuit window lives for the whole run: it has no close button of its own.
    auto* sub = m_area->addSubWindow(scroll, Qt::SubWindow | Qt::WindowTitleHint |
                                                 Qt::WindowMinMaxButtonsHint);
    sub->setObjectName(u"Form1Window"_s);
    // A click on the circuit window's background leaves the keyboard focus with the part that
    // has it: the two around the window take the focus by Tab only.
    scroll->setFocusPolicy(Qt::TabFocus);
    sub->setFocusPolicy(Qt::TabFocus);
    sub->setWindowTitle(form.Caption);
    const qreal dpi = logicalDpiY();
    sub->setGeometry(TwipsToPixels(form.Left, dpi), TwipsToPixels(form.Top, dpi),
                     TwipsToPixels(form.Width, dpi), TwipsToPixels(form.Height, dpi));
    if (form.Maximized) {
        sub->showMaximized();
    } else {
        sub->show();
    }
    FitToCircuitWindow(circuitWindow->size());
    return sub;
}

}  // namespace kor::shell
