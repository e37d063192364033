/*
 * Turns a Form6 model, its texts read from a resource, into a window with one QLabel for each of
 * the 18 labels, stacked by ZOrder. ShowHelp builds that window when there is none and otherwise
 * only brings the open one forward.
 */
#include "shell/widgets/helpwindow.h"

#include "shell/form6.h"
#include "base/widgets/fonts.h"

#include <QFile>
#include <QLabel>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace kor::shell {
namespace {

QLabel* MakeLabel(QWidget* parent, int index, const HelpLabel& model) {
    auto* label = new QLabel(parent);
    label->setObjectName(u"Label1_%1"_s.arg(index));
    label->setTextFormat(Qt::PlainText);
    label->setText(model.Caption);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque, so that a label in front hides the text of the one it overlaps.
    label->setAutoFillBackground(true);
    label->setFont(DesignFont(model.FontName, model.FontSize, model.FontBold));
    const qreal dpiX = parent->logicalDpiX();
    const qreal dpiY = parent->logicalDpiY();
    label->setGeometry(TwipsToPixels(model.Left, dpiX), TwipsToPixels(model.Top, dpiY),
                       TwipsToPixels(model.Width, dpiX), TwipsToPixels(model.Height, dpiY));
    return label;
}

}  // namespace

HelpWindow::HelpWindow() {
    setAttribute(Qt::WA_DeleteOnClose);
    Form6 form;
    QFile texts(u":/help/form6.json"_s);
    // When the resource cannot be opened the window is still built, from the form as constructed.
    if (texts.open(QIODevice::ReadOnly)) ReadHelpTexts(form, texts.readAll());

    setWindowTitle(form.Caption);
    resize(TwipsToPixels(form.Width, logicalDpiX()), TwipsToPixels(form.Height, logicalDpiY()));
    std::array<QLabel*, 18> labels{};
    for (int i = 0; i < 18; ++i) labels[i] = MakeLabel(this, i, form.Label1[i]);

    std::array<int, 18> order{};
    std::iota(order.begin(), order.end(), 0);
    // Stable, so labels with equal ZOrder keep index order and the higher index ends in front.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return form.Label1[a].ZOrder < form.Label1[b].ZOrder;
    });
    // Each raise puts a label above all its siblings, so ZOrders 5, 2, 9 are raised as 2, 5, 9 and
    // 9 ends frontmost.
    for (int i : order) labels[i]->raise();
}

// The pointer is null once a closed window has been destroyed, and deleting null does nothing.
HelpCommand::~HelpCommand() { delete m_window.data(); }

void HelpCommand::ShowHelp() {
    if (!m_window) m_window = new HelpWindow;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

}  // namespace kor::shell
