#pragma once

#include "editor/form1.h"
#include "base/prompter.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <map>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;

namespace kor::editor {

class CellWidget;
class PaletteItemWidget;
class ScrollBarWidget;

// Draws the circuit window's model and forwards mouse, key and edit events to the editor.
// Every position comes from the model in twips and is converted here by the screen's DPI.
class CircuitWindow : public QWidget {
    Q_OBJECT

public:
    CircuitWindow(Form1& form, Prompter& prompter, QWidget* parent = nullptr);
    ~CircuitWindow() override;

    // Brings every widget in line with the model.
    void Sync();

    Form1& Model() { return m_form; }
    Prompter& Messages() { return m_prompter; }
    int Px(double twips) const;
    double ToTwips(double pixels) const;

    QWidget* Cell(int part) const;
    QLineEdit* NumberLabel(int part) const;
    QLineEdit* Box(int row, int n) const;
    QWidget* PaletteItem(int index) const;

signals:
    void captionChanged(const QString& caption);
    void newClicked();
    void loadClicked();
    void calculateClicked();
    void saveClicked();
    void helpClicked();
    void quitClicked();
    void languageClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildDesignControls();
    QPushButton* MakeButton(const char* name, void (CircuitWindow::*signal)());
    QRect PixelRect(const Control& control) const;
    void Place(QWidget* widget, const Control& control) const;
    void SyncDesign();
    void SyncParts();
    void SyncBoxes();
    void SyncScrollBar();
    void SyncStacking();
    void SyncPointer();

    Form1& m_form;
    Prompter& m_prompter;
    std::array<PaletteItemWidget*, 20> m_palette{};
    std::array<QLabel*, 4> m_label2{};
    QLabel* m_label1 = nullptr;
    QHash<QString, QPushButton*> m_buttons;
    QGroupBox* m_frame2 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_check3 = nullptr;
    QCheckBox* m_check4 = nullptr;
    QWidget* m_frame1 = nullptr;
    ScrollBarWidget* m_scroll = nullptr;
    QValidator* m_singleLine = nullptr;  // on every number label and box
    std::map<int, QPointer<CellWidget>> m_cells;
    std::map<int, QPointer<QLineEdit>> m_numberLabels;
    std::map<std::pair<int, int>, QPointer<QLineEdit>> m_boxes;  // (row, box)
    std::vector<QWidget*> m_stacking;
    QString m_caption;
    QString m_pointer;
    bool m_syncing = false;
};

}  // namespace kor::editor
