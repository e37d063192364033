#pragma once

#include "editor/widgets/partwidgets.h"
#include "shell/debugform.h"

#include <QWidget>

#include <map>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kor::shell {

class DebugPictureWidget;

// Draws the test form's model and forwards its clicks, double-clicks and mouse events.
class DebugFormWidget : public QWidget {
    Q_OBJECT

public:
    explicit DebugFormWidget(Form5& form, QWidget* parent = nullptr);

    // Brings every widget in line with the model.
    void Sync();

    Form5& Model() { return m_form; }
    int Px(double twips) const;
    double ToTwips(double pixels) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Place(QWidget* widget, const Control& control) const;
    void SyncStacking();
    void SyncPointer();

    Form5& m_form;
    std::map<int, DebugPictureWidget*> m_pictures;
    std::map<int, QLineEdit*> m_texts;
    QPushButton* m_command1;
    QLabel* m_label1;
    QString m_pointer;
};

// A picture of the test form: shows its glyph unscaled and forwards double-clicks, presses and
// moves (without a button too) with its index.
class DebugPictureWidget : public editor::PictureView {
    Q_OBJECT

public:
    DebugPictureWidget(DebugFormWidget& form, int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    DebugFormWidget& m_form;
    int m_index;
};

}  // namespace kor::shell
