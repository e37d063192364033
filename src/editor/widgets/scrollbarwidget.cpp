#include "editor/widgets/scrollbarwidget.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include <cstdlib>

namespace kor::editor {
namespace {

// A wheel's notch, in eighths of a degree.
constexpr int kNotch = 120;

}  // namespace

ScrollBarWidget::ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        emit moved(m_min + m_direction * value);
    });
}

void ScrollBarWidget::Show(const ScrollBar& model) {
    const QSignalBlocker quiet(this);
    m_min = model.Min();
    m_direction = model.Max() < model.Min() ? -1 : 1;
    setRange(0, std::abs(model.Max() - model.Min()));
    setPageStep(model.LargeChange());
    setSingleStep(model.SmallChange());
    setValue((model.Value() - m_min) * m_direction);
}

// Whole SmallChange steps only: a finer wheel adds up to a notch before the bar moves. The
// wheel never scrolls the window behind the bar.
void ScrollBarWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    if ((delta < 0) != (m_wheel < 0)) m_wheel = 0;
    m_wheel += delta;
    for (; m_wheel >= kNotch; m_wheel -= kNotch) triggerAction(SliderSingleStepSub);
    for (; m_wheel <= -kNotch; m_wheel += kNotch) triggerAction(SliderSingleStepAdd);
}

}  // namespace kor::editor
