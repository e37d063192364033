/*
 * Shows a Form5 in real widgets and passes mouse and text events to its handlers. The form holds
 * the state: a mouse event or a click on Command1 changes it first, and Sync then copies places,
 * texts, stacking and pointer to the widgets. Handlers work in twips, so pointer positions are
 * converted on the way in and control places on the way out.
 */
#include "shell/widgets/debugformwidget.h"

#include "editor/widgets/partwidgets.h"
#include "editor/widgets/pointers.h"
#include "base/widgets/fonts.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace kor::shell {
namespace {

// Buttons held during a move, counted as the handlers count them: 1 left, 2 right, 4 middle.
int HeldButtons(Qt::MouseButtons buttons) {
    // Held buttons add up, so left and right together give 3, while ButtonCode reports the single
    // button that caused an event.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

DebugFormWidget::DebugFormWidget(Form5& form, QWidget* parent) : QWidget(parent), m_form(form) {
    setWindowTitle(m_form.Caption);
    resize(Px(m_form.Width), Px(m_form.Height));
    m_label1 = new QLabel(m_form.Label1.Caption, this);
    m_label1->setObjectName(u"Label1"_s);
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_command1 = new QPushButton(m_form.Command1.Caption, this);
    m_command1->setObjectName(u"Command1"_s);
    connect(m_command1, &QPushButton::clicked, this, [this] {
        FillTestTexts(m_form);
        Sync();
    });
    for (int i = 0; i <= m_form.Text1.UpperBound(); ++i) {
        // Skips gaps in the array: Text1 has no element 1, and indexing it would throw.
        if (!m_form.Text1.Exists(i)) continue;
        auto* box = new QLineEdit(this);
        box->setObjectName(u"Text1_%1"_s.arg(i));
        // textEdited comes from the user's typing only, so the setText in Sync is not reported
        // back to the model.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            m_form.Text1[i].Text = text;
        });
        m_texts[i] = box;
    }
    for (int i = 0; i <= m_form.Picture1.UpperBound(); ++i) {
        if (m_form.Picture1.Exists(i)) m_pictures[i] = new DebugPictureWidget(*this, i);
    }
    // The children get their places and visibility only here, so this must come after all of them
    // are made.
    Sync();
}

// The horizontal DPI serves both axes. At 96 DPI a pixel is 15 twips, so an 800-twip picture is
// about 53 pixels wide.
int DebugFormWidget::Px(double twips) const { return TwipsToPixels(twips, logicalDpiX()); }

double DebugFormWidget::ToTwips(double pixels) const {
    return PixelsToTwips(pixels, logicalDpiX());
}

void DebugFormWidget::Place(QWidget* widget, const Control& control) const {
    widget->setGeometry(Px(control.Left), Px(control.Top), Px(control.Width), Px(control.Height));
    widget->setVisible(control.Visible);
}

void DebugFormWidget::Sync() {
    Place(m_label1, m_form.Label1);
    Place(m_command1, m_form.Command1);
    for (const auto& [i, box] : m_texts) {
        const TextBox& model = m_form.Text1[i];
        // setText moves the cursor to the end, so an unchanged text is left alone; otherwise each
        // mouse move over a picture would disturb the box being edited.
        if (box->text() != model.Text) box->setText(model.Text);
        Place(box, model);
    }
    for (const auto& [i, picture] : m_pictures) {
        const PictureBox& model = m_form.Picture1[i];
        picture->SetPicture(model.Picture);
        Place(picture, model);
    }
    SyncStacking();
    SyncPointer();
    update();
}

void DebugFormWidget::SyncPointer() {
    if (m_form.MousePointer.isEmpty() || m_form.MousePointer == m_pointer) return;
    // Remembered even if the image fails to load, so it is not looked up again on each Sync.
    m_pointer = m_form.MousePointer;
    const QPixmap hand(u":/cursors/"_s + m_pointer + u".png"_s);
    if (!hand.isNull()) {
        setCursor(QCursor(hand, editor::kPointerHotSpotX, editor::kPointerHotSpotY));
    }
}

void DebugFormWidget::SyncStacking() {
    std::vector<std::pair<quint64, QWidget*>> order;
    for (const auto& [i, picture] : m_pictures) {
        order.emplace_back(m_form.Picture1[i].ZOrder, picture);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Raised from the lowest ZOrder up, so the highest ends on top: 3, 9 and 5 are raised as 3, 5,
    // 9. This also puts the pictures above the label, button and text boxes.
    for (const auto& entry : order) entry.second->raise();
}

void DebugFormWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const Shape* shape : {&m_form.Shape2, &m_form.Shape3}) {
        if (!shape->Visible) continue;
        painter.setPen(QPen(Qt::black, shape->BorderWidth));
        // With a pen one pixel wide, drawRect covers one pixel more than the given size, hence the
        // -1: 4455 twips are 297 pixels at 96 DPI, drawn with width 296.
        painter.drawRect(Px(shape->Left), Px(shape->Top), Px(shape->Width) - 1,
                         Px(shape->Height) - 1);
    }
}

DebugPictureWidget::DebugPictureWidget(DebugFormWidget& form, int index)
    : editor::PictureView(&form), m_form(form), m_index(index) {
    setObjectName(u"Picture1_%1"_s.arg(index));
    // Without tracking, Qt sends moves only while a button is held, but a picked picture follows
    // the pointer with none pressed.
    setMouseTracking(true);
}

void DebugPictureWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    // Passes this widget's index, though the handler snaps the picked picture.
    DebugSnapPicture(m_form.Model(), m_index, editor::ButtonCode(event->button()),
                     editor::ShiftCode(event->modifiers()), m_form.ToTwips(at.x()),
                     m_form.ToTwips(at.y()));
    m_form.Sync();
}

// Takes the place of the second press, as the double-click handler does in the form's events.
void DebugPictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    // Qt has already delivered the first press of the pair to mousePressEvent, so a picture still
    // following the mouse is snapped by a left double click before this one is picked.
    DebugPickPicture(m_form.Model(), m_index);
    m_form.Sync();
}

void DebugPictureWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    DebugDragPicture(m_form.Model(), m_index, HeldButtons(event->buttons()),
                     editor::ShiftCode(event->modifiers()), m_form.ToTwips(at.x()),
                     m_form.ToTwips(at.y()));
    // Moves the widget under the pointer, so the next event is measured from its new corner.
    m_form.Sync();
}

}  // namespace kor::shell
