#pragma once

#include "base/controls.h"

#include <QScrollBar>

namespace kor::editor {

// The table's scroll bar as the model reads it: Min at the top and Max at the bottom, also when
// Max lies below Min; the arrows and the presses beside the thumb step towards Max and back by
// SmallChange and LargeChange, and the wheel moves it one SmallChange a notch. The widget itself
// counts from 0 at the top, since a Qt range needs its minimum at or below its maximum.
class ScrollBarWidget : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBarWidget(QWidget* parent);

    // Takes the model's range, steps and value without reporting them back.
    void Show(const ScrollBar& model);

signals:
    // The user moved the bar; `value` is the model's.
    void moved(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_min = 0;
    int m_direction = 1;  // -1 while Max lies below Min
    int m_wheel = 0;      // eighths of a degree not yet stepped
};

}  // namespace kor::editor
