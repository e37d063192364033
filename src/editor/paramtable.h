#pragma once

#include "editor/circuitstore.h"

#include <QString>

namespace kor::editor {

struct Form1;

// A 16-bit TableHeight holds at most 110 lines: the last at Top 32700.
inline constexpr int kMaxTableLines = 110;
inline constexpr int kLastLineTop = (kMaxTableLines - 1) * kLineHeight;
static_assert(kLastLineTop == 32700);

// Lines a row takes when its boxes 1 to lastLaidBox are laid out: none for a deleted row or a
// designation beginning "U" or "Z", else its first line and one per further parameter shown.
int RowLines(const QString& designation, const QString& presentFlag, int lastLaidBox);
// Lines the next layout gives the table.
int TableLines(const CircuitStore& store);

// Puts the shown rows one under the other, 300 twips apart from Top 0, applies the hide rule of
// Check3 and Check4 and records every box's unscrolled Top in ParamTop. The scroll bar is left
// alone.
void LayoutParamTable(Form1& form);

// The scroll bar's Change: every box of every row to its recorded Top less the scroll value.
void ScrollParamTable(Form1& form);

}  // namespace kor::editor
