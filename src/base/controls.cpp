/*
 * Keeps each scroll bar's value within its limits with one notice per real change, and stacks
 * controls by a single shared counter.
 */
#include "base/controls.h"

#include <algorithm>
#include <string>

namespace kor {
namespace {
quint64 g_zCounter = 0;
}

void Control::BringToFront() { ZOrder = ++g_zCounter; }

void ScrollBar::SetMin(int min) {
    m_min = min;
    Settle(m_value);
}

void ScrollBar::SetMax(int max) {
    m_max = max;
    Settle(m_value);
}

void ScrollBar::SetValue(int value) { Settle(value); }

void ScrollBar::SetLargeChange(int change) { m_largeChange = std::max(1, change); }

void ScrollBar::SetSmallChange(int change) { m_smallChange = std::max(1, change); }

void ScrollBar::Settle(int value) {
    // std::clamp needs its bounds in order, and Max may lie below Min: with Min 10 and Max 0, a
    // value of 12 settles at 10.
    const int clamped = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (clamped == m_value) return;
    m_value = clamped;
    if (Change) Change();
}

MissingElement::MissingElement(int index)
    : std::out_of_range("control array element " + std::to_string(index) + " does not exist") {}

}  // namespace kor
