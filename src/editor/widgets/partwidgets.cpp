#include "editor/widgets/partwidgets.h"

#include "editor/editing.h"
#include "editor/widgets/circuitwindow.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace kor::editor {

QPixmap PicturePixmap(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (name.isEmpty()) return {};
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.insert(name, QPixmap(u":/glyphs/"_s + name + u".png"_s));
    return *it;
}

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int KeyCode(int qtKey) {
    if (qtKey == Qt::Key_Delete) return 46;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return qtKey;
    }
    return 0;
}

void PictureView::SetPicture(const QString& name) {
    if (name == m_picture) return;
    m_picture = name;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Ground());
    painter.drawPixmap(0, 0, PicturePixmap(m_picture));
}

// Qt turns the second press of any button's double click into a double click. A picture box
// has a double click of the left button only: the second left press is no further press (it
// neither picks another part nor places, selects or turns the part again), while any other
// button's second press is a press like the first.
void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    mousePressEvent(event);
}

PaletteItemWidget::PaletteItemWidget(CircuitWindow& window, int index)
    : PictureView(&window), m_window(window), m_index(index) {
    setObjectName(u"Picture1_%1"_s.arg(index));
}

void PaletteItemWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    PickPart(m_window.Model(), m_window.Messages(), m_index);
    m_window.Sync();
}

CellWidget::CellWidget(CircuitWindow& window, int index)
    : PictureView(&window), m_window(window), m_index(index) {
    setObjectName(u"Picture2_%1"_s.arg(index));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
}

void CellWidget::SetLook(const QString& picture, int borderStyle) {
    SetPicture(picture);
    if (borderStyle == m_borderStyle) return;
    m_borderStyle = borderStyle;
    update();
}

void CellWidget::paintEvent(QPaintEvent* event) {
    PictureView::paintEvent(event);
    if (m_borderStyle == 1) {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CellWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    ClickPart(m_window.Model(), m_window.Messages(), m_index, ButtonCode(event->button()));
    m_window.Sync();
}

void CellWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    DragPart(m_window.Model(), m_index, static_cast<Twips>(m_window.ToTwips(at.x())),
             static_cast<Twips>(m_window.ToTwips(at.y())));
    m_window.Sync();
}

void CellWidget::keyPressEvent(QKeyEvent* event) {
    Form1& form = m_window.Model();
    DeletePart(form, m_index, KeyCode(event->key()), ShiftCode(event->modifiers()));
    // A hidden cell would hand its focus on to the next box of the table, where a further Delete
    // would quietly edit a value: the window itself takes it.
    if (!form.store.Picture2[m_index].Visible) m_window.setFocus(Qt::OtherFocusReason);
    m_window.Sync();
    event->accept();
}

}  // namespace kor::editor
