#pragma once

#include "../support/scriptedprompter.h"
#include "editor/editing.h"
#include "editor/form1.h"

#include <QStringList>

namespace kor::test {

// "a,b,c" as a list; the empty text gives none.
inline QStringList Steps(const QString& text) { return text.split(u',', Qt::SkipEmptyParts); }

// A circuit window as its load handler leaves it, with a prompter that records the messages.
struct EditorBench {
    editor::Form1 form;
    ScriptedPrompter prompter;

    EditorBench() { editor::BuildCatalog(form); }

    editor::CircuitStore& Store() { return form.store; }
    PictureBox& Cell(int part) { return form.store.Picture2[part]; }
    TextBox& Box(int row, int n) { return form.store.Box(row, n); }

    int PaletteIndex(const QString& tag) const {
        for (int i = 0; i < static_cast<int>(form.Picture1.size()); ++i) {
            if (form.Picture1[i].Tag == tag) return i;
        }
        return -1;
    }

    // Picks the tag and, as dragging would, brings the new part to (left, top).
    int Pick(const QString& tag, Twips left = 4000, Twips top = 800) {
        const int before = form.store.PictureCount;
        editor::PickPart(form, prompter, PaletteIndex(tag));
        const int part = form.store.PictureCount;
        if (part != before) Cell(part).Move(left, top);
        return part;
    }

    int Place(const QString& tag, Twips left = 4000, Twips top = 800) {
        const int part = Pick(tag, left, top);
        editor::ClickPart(form, prompter, part, editor::kLeftButton);
        return part;
    }

    void Click(int part, int button = editor::kLeftButton) {
        editor::ClickPart(form, prompter, part, button);
    }

    void Delete(int part) {
        if (Cell(part).BorderStyle == 0) Click(part);
        editor::DeletePart(form, part, editor::kDeleteKey, 0);
    }

    // "RR1" picks, "+RR1" picks and places, "place" places the carried part, "delete N" selects
    // part N and presses Delete, "select N" clicks part N, "clear" clears the circuit.
    void Run(const QStringList& steps) {
        for (const QString& step : steps) {
            if (step == QLatin1String("place")) {
                Click(form.store.ActivePart);
            } else if (step == QLatin1String("clear")) {
                editor::ClearCircuit(form.store);
            } else if (step.startsWith(QLatin1String("select "))) {
                Click(step.mid(7).toInt());
            } else if (step.startsWith(QLatin1String("delete "))) {
                Delete(step.mid(7).toInt());
            } else if (step.startsWith(QLatin1Char('+'))) {
                Place(step.mid(1));
            } else {
                Pick(step);
            }
        }
    }
};

}  // namespace kor::test
