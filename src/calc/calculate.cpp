/*
 * Runs one calculation as a fixed chain of phases over a fresh Calculation: pole rows, node
 * numbers, equations, solution, readings. The first phase to return a refusal ends the chain, and
 * its text is the one message told.
 */
#include "calc/calculate.h"

#include "calc/calculation.h"
#include "calc/equations.h"
#include "calc/polelist.h"
#include "calc/readings.h"
#include "calc/solver.h"

namespace kor::calc {
namespace {

// Steps 6 to 8 run only in DC mode; the grounding and potential checks guard the solver.
Refusal RunPhases(editor::Form1& form, Calculation& calc) {
    if (Refusal r = BuildPoleList(form, calc)) return r;
    if (Refusal r = NumberNodes(form.PoleList, calc)) return r;
    if (Refusal r = CheckNodeParity(form.PoleList, calc)) return r;
    // The stamps index the matrix and vector by node number, so both must have their size first.
    SizeEquations(calc);
    if (form.Check1.Value != 1) return std::nullopt;
    if (Refusal r = StampParts(form.PoleList, form.store, calc)) return r;
    if (Refusal r = CheckGrounding(form.PoleList, form.store, calc)) return r;
    SolveSystem(calc.solver, calc.CondMatrix, calc.SourceVector,
                static_cast<qint16>(calc.NodeCount - 1), form.Check1.Value);
    if (Refusal r = CheckPotentials(calc.solver)) return r;
    return ShowReadings(form.PoleList, form.store, calc);
}

}  // namespace

void Calculate(editor::Form1& form, Prompter& prompter) {
    // Set before the phases run, so a refused calculation leaves this mode on too.
    form.store.EditMode = editor::ModeCalculated;
    Calculation calc;
    if (const Refusal refusal = RunPhases(form, calc)) prompter.Tell(*refusal);
}

}  // namespace kor::calc
