#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace kor::editor {

class CircuitWindow;

// The image of a picture name ("Part_RR2", "Palette_JD1"); null for an empty or unknown name.
QPixmap PicturePixmap(const QString& name);

// Shows a picture unscaled from its top-left corner on a plain ground.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent) : QWidget(parent) {}
    void SetPicture(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    virtual QColor Ground() const { return Qt::white; }

private:
    QString m_picture;
};

// A palette item: a press with any button picks a part.
class PaletteItemWidget : public PictureView {
    Q_OBJECT

public:
    PaletteItemWidget(CircuitWindow& window, int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CircuitWindow& m_window;
    int m_index;
};

// A part's cell: shows its glyph unscaled from the top-left corner and the selection mark;
// presses, moves (without a button too) and keys go to the editor with the part's index.
class CellWidget : public PictureView {
    Q_OBJECT

public:
    CellWidget(CircuitWindow& window, int index);
    void SetLook(const QString& picture, int borderStyle);

protected:
    void paintEvent(QPaintEvent* event) override;
    QColor Ground() const override { return palette().color(QPalette::HighlightedText); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CircuitWindow& m_window;
    int m_index;
    int m_borderStyle = 0;
};

// Mouse buttons and shift state as the editor counts them: 1 left, 2 right, 4 middle;
// shift 1, ctrl 2, alt 4.
int ButtonCode(Qt::MouseButton button);
int ShiftCode(Qt::KeyboardModifiers modifiers);
// Key codes as the editor counts them (46 Delete), 0 for keys it never looks at.
int KeyCode(int qtKey);

}  // namespace kor::editor
