/*
 * Shows a Form1 as Qt widgets and passes the user's input back to it. The form is the single
 * source of truth: a handler writes the new value into the form or its store, and Sync then copies
 * the form's state to the widgets where more than the edited widget may have changed. Fixed
 * controls are created once by BuildDesignControls, while cells, number labels and parameter boxes
 * come and go with the store's entries. Shapes and the line have no widget and are drawn by
 * paintEvent. All places are kept in twips and converted to pixels only here.
 */
#include "editor/widgets/circuitwindow.h"

#include "editor/widgets/partwidgets.h"
#include "editor/widgets/pointers.h"
#include "editor/widgets/scrollbarwidget.h"
#include "base/widgets/fonts.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using kor::DesignFont;

namespace kor::editor {
namespace {

QColor ToColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// setText moves the cursor to the end and drops the selection and undo history, so an unchanged
// text is left alone. Otherwise a Sync would disturb someone typing in the middle of a value.
void SetText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

QFont BoxFont() { return DesignFont(u"MS Sans Serif"_s, 8.25); }

// A line edit keeps a pasted line end in its text and only shows it as a blank; the store's own
// rule turns it into one before the text is edited in, so that a value stays one line.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites but never rejects. QLineEdit takes the changed input as its text before it emits
    // textEdited, so the handlers already receive the single line.
    State validate(QString& input, int& /*pos: the length stays*/) const override {
        input = SingleLine(input);
        return Acceptable;
    }
};

// A command button whose caption wraps onto further lines when it is wider than the button, so
// "Calcu-  late" shows on two lines; text() keeps the caption as it is.
class CommandButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With the text cleared the style draws only the button's frame, background and state; the
        // caption would otherwise appear twice, once unwrapped.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
        // The colour group follows the enabled state, so a disabled button still gets the style's
        // disabled caption colour although the caption is drawn by hand.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                         Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

}  // namespace

// Keeps references to the form and the prompter, so both must outlive the window. The validator
// and the design controls must exist before Sync, which uses them without checking.
CircuitWindow::CircuitWindow(Form1& form, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_form(form), m_prompter(prompter) {
    setObjectName(u"Form1"_s);
    // Only a clicked cell or box takes the keyboard focus: a click on the background, a frame,
    // a label or a shape leaves it where it was, so Delete still reaches the selected part.
    setFocusPolicy(Qt::NoFocus);
    // Lets Qt fill the window with the form's BackColor before paintEvent, which draws only
    // outlines.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToColor(m_form.BackColor));
    setPalette(pal);
    setFont(BoxFont());
    m_singleLine = new SingleLineValidator(this);
    BuildDesignControls();
    const Shape& field = m_form.Shape2;
    // The size is taken once from the design: to the right edge of the field and to the lower of
    // the field's and the table's bottom edges, with 4 pixels added each way.
    setFixedSize(Px(field.Left + field.Width) + 4, Px(std::max<Twips>(field.Top + field.Height,
                                                                     m_form.Shape4.Top + m_form.Shape4.Height)) + 4);
    Sync();
}

CircuitWindow::~CircuitWindow() = default;

// The vertical resolution serves both axes, so a square in twips stays square. At 96 dpi a table
// row of 300 twips is 20 pixels.
int CircuitWindow::Px(double twips) const { return kor::TwipsToPixels(twips, logicalDpiY()); }

double CircuitWindow::ToTwips(double pixels) const {
    return kor::PixelsToTwips(pixels, logicalDpiY());
}

// Buttons take focus by Tab but not by a click, so pressing one with the mouse leaves the selected
// cell or box focused. The object name is also the key in m_buttons; SyncDesign looks up its names
// there without a null check, so each must be made here first.
QPushButton* CircuitWindow::MakeButton(const char* name, void (CircuitWindow::*signal)()) {
    auto* button = new CommandButtonWidget(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, signal);
    m_buttons.insert(button->objectName(), button);
    return button;
}

// Creates the widgets without places or captions; SyncDesign supplies those from the form.
void CircuitWindow::BuildDesignControls() {
    const QFont times12 = DesignFont(u"Times New Roman"_s, 12);
    const QFont times975 = DesignFont(u"Times New Roman"_s, 9.75);
    for (int i = 0; i < 4; ++i) {
        m_label2[i] = new QLabel(this);
        m_label2[i]->setObjectName(u"Label2_%1"_s.arg(i));
        m_label2[i]->setFont(i == 3 ? times12 : times975);
    }
    for (int i = 0; i < 20; ++i) m_palette[i] = new PaletteItemWidget(*this, i);

    // Qt's default Tab order follows creation, so the order of these calls is the order in which
    // Tab visits the buttons.
    MakeButton("Command3", &CircuitWindow::newClicked);
    MakeButton("Command6", &CircuitWindow::loadClicked);
    MakeButton("Command1", &CircuitWindow::calculateClicked);
    MakeButton("Command5", &CircuitWindow::saveClicked);
    MakeButton("Command4", &CircuitWindow::helpClicked);
    MakeButton("Command2", &CircuitWindow::quitClicked);
    MakeButton("Command7", &CircuitWindow::languageClicked);
    QPalette calcPalette = m_buttons[u"Command1"_s]->palette();
    calcPalette.setColor(QPalette::Button, ToColor(m_form.Command1BackColor));
    m_buttons[u"Command1"_s]->setPalette(calcPalette);

    m_frame2 = new QGroupBox(this);
    m_frame2->setObjectName(u"Frame2"_s);
    const QFont sans135 = DesignFont(u"MS Sans Serif"_s, 13.5);
    m_check2 = new QCheckBox(m_frame2);
    m_check2->setObjectName(u"Check2"_s);
    m_check1 = new QCheckBox(m_frame2);
    m_check1->setObjectName(u"Check1"_s);
    m_check1->setFont(sans135);
    // clicked comes from the user and not from setChecked, so SyncDesign can set the boxes without
    // running these handlers. The Sync at the end is needed because SetDcMode may change the other
    // box too.
    connect(m_check1, &QCheckBox::clicked, this, [this](bool checked) {
        m_form.Check1.Value = checked ? 1 : 0;
        SetDcMode(m_form);
        Sync();
    });
    connect(m_check2, &QCheckBox::clicked, this, [this](bool checked) {
        m_form.Check2.Value = checked ? 1 : 0;
        SetAcMode(m_form);
        Sync();
    });
    m_check4 = new QCheckBox(this);
    m_check4->setObjectName(u"Check4"_s);
    m_check3 = new QCheckBox(this);
    m_check3->setObjectName(u"Check3"_s);
    // These two only store the value. The rows are hidden when LayoutParamTable next runs and
    // reads it.
    connect(m_check3, &QCheckBox::clicked, this, [this](bool on) { m_form.Check3.Value = on ? 1 : 0; });
    connect(m_check4, &QCheckBox::clicked, this, [this](bool on) { m_form.Check4.Value = on ? 1 : 0; });

    m_label1 = new QLabel(this);
    m_label1->setObjectName(u"Label1"_s);
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The parameter boxes are children of this widget, so Qt clips the rows that are scrolled
    // beyond its edges.
    m_frame1 = new QWidget(this);
    m_frame1->setObjectName(u"Frame1"_s);
    m_frame1->setAutoFillBackground(true);
    m_scroll = new ScrollBarWidget(this);
    m_scroll->setObjectName(u"VScroll1"_s);
    connect(m_scroll, &ScrollBarWidget::moved, this, [this](int value) {
        // Ignores moves that arise while Sync itself is setting the bar, which would otherwise
        // start a nested Sync.
        if (m_syncing) return;
        // The form's value is set first, so that its Change handler has moved the boxes' Tops
        // before Sync reads them.
        m_form.VScroll1.SetValue(value);
        Sync();
    });
}

// Converts the edges and takes the size as their difference, so controls that touch in twips also
// touch in pixels. Three controls of 100 twips side by side end at 300 twips, pixel 20 at 96 dpi;
// adding up three rounded widths of 6.67 pixels would miss that.
QRect CircuitWindow::PixelRect(const Control& control) const {
    const int left = Px(control.Left);
    const int top = Px(control.Top);
    return QRect(left, top, Px(control.Left + control.Width) - left,
                 Px(control.Top + control.Height) - top);
}

void CircuitWindow::Place(QWidget* widget, const Control& control) const {
    const QRect rect = PixelRect(control);
    if (widget->geometry() != rect) widget->setGeometry(rect);
    // isVisibleTo tells whether the widget would show once its parent does. isVisible is false for
    // every child until the window is shown, so the constructor's Sync would not hide a control
    // such as Command7 and it would appear with the window.
    if (widget->isVisibleTo(widget->parentWidget()) != control.Visible) widget->setVisible(control.Visible);
}

// Parts and boxes are synchronised before the stacking, which relies on stale cells being gone.
// m_syncing is a plain flag, not a counter: a Sync started from one of the steps would clear it
// too early. The caption signal is sent after the flag is cleared, and only on a change.
void CircuitWindow::Sync() {
    m_syncing = true;
    SyncDesign();
    SyncParts();
    SyncBoxes();
    SyncScrollBar();
    SyncStacking();
    SyncPointer();
    m_syncing = false;
    if (m_form.Caption != m_caption) {
        m_caption = m_form.Caption;
        emit captionChanged(m_caption);
    }
}

void CircuitWindow::SyncDesign() {
    for (int i = 0; i < 4; ++i) {
        Place(m_label2[i], m_form.Label2[i]);
        m_label2[i]->setText(m_form.Label2[i].Caption);
    }
    for (int i = 0; i < 20; ++i) {
        Place(m_palette[i], m_form.Picture1[i]);
        m_palette[i]->SetPicture(m_form.Picture1[i].Picture);
        m_palette[i]->setAccessibleName(m_form.Picture1[i].Tag);
    }
    const std::pair<const char16_t*, const CommandButton*> buttons[] = {
        {u"Command1", &m_form.Command1}, {u"Command2", &m_form.Command2}, {u"Command3", &m_form.Command3},
        {u"Command4", &m_form.Command4}, {u"Command5", &m_form.Command5}, {u"Command6", &m_form.Command6},
        {u"Command7", &m_form.Command7}};
    for (const auto& [name, model] : buttons) {
        QPushButton* button = m_buttons.value(QString::fromUtf16(name));
        Place(button, *model);
        button->setText(model->Caption);
    }
    Place(m_frame2, m_form.Frame2);
    m_frame2->setTitle(m_form.Frame2.Caption);
    // The mode boxes stand inside Frame2, so their places are relative to it.
    Place(m_check1, m_form.Check1);
    Place(m_check2, m_form.Check2);
    m_check1->setText(m_form.Check1.Caption);
    m_check2->setText(m_form.Check2.Caption);
    m_check1->setChecked(m_form.Check1.Value == 1);
    m_check2->setChecked(m_form.Check2.Value == 1);
    Place(m_check3, m_form.Check3);
    Place(m_check4, m_form.Check4);
    m_check3->setText(m_form.Check3.Caption);
    m_check4->setText(m_form.Check4.Caption);
    // Any nonzero value counts as checked, the same test that HiddenByFilter makes, so the mark
    // agrees with the filter.
    m_check3->setChecked(m_form.Check3.Value != 0);
    m_check4->setChecked(m_form.Check4.Value != 0);
    Place(m_label1, m_form.Label1);
    m_label1->setText(m_form.Label1.Caption);
    Place(m_frame1, m_form.Frame1);
    Place(m_scroll, m_form.VScroll1);
}

// Works in two passes: widgets whose part has left the store are deleted, then each remaining part
// gets its widget created or updated.
void CircuitWindow::SyncParts() {
    CircuitStore& store = m_form.store;
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (!store.Picture2.Exists(it->first)) {
            delete it->second;
            // Indexing adds a null entry if the part had no label; deleting null does nothing and
            // the erase removes the entry again. This must precede the erase from m_cells, since
            // the iterator supplies the key.
            delete m_numberLabels[it->first];
            m_numberLabels.erase(it->first);
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    store.Picture2.ForEach([&](int i, const PictureBox& model) {
        QPointer<CellWidget>& cell = m_cells[i];
        if (!cell) cell = new CellWidget(*this, i);
        Place(cell, model);
        cell->SetLook(model.Picture, model.BorderStyle);
        cell->setAccessibleName(model.Tag);
        if (!store.Text2.Exists(i)) return;
        QPointer<QLineEdit>& label = m_numberLabels[i];
        if (!label) {
            label = new QLineEdit(this);
            label->setObjectName(u"Text2_%1"_s.arg(i));
            label->setFont(DesignFont(u"Times New Roman"_s, 8.25));
            label->setTextMargins(0, 0, 0, 0);
            label->setValidator(m_singleLine);
            // The handler keeps the index rather than a reference to the model, so each edit finds
            // the entry through the store. textEdited is not emitted by setText, so SetText below
            // does not write back.
            connect(label, &QLineEdit::textEdited, this,
                    [this, i](const QString& text) { EnterLabelText(m_form.store, i, text); });
        }
        const TextBox& labelModel = store.Text2[i];
        Place(label, labelModel);
        SetText(label, labelModel.Text);
    });
}

void CircuitWindow::SyncBoxes() {
    CircuitStore& store = m_form.store;
    // Only shown boxes get a widget: the hidden ones are never seen.
    for (auto it = m_boxes.begin(); it != m_boxes.end();) {
        const auto [row, n] = it->first;
        if (!store.Prm[n].Exists(row) || !store.Prm[n][row].Visible) {
            delete it->second;
            it = m_boxes.erase(it);
        } else {
            ++it;
        }
    }
    for (int n = 0; n < kBoxCount; ++n) {
        store.Prm[n].ForEach([&](int row, const TextBox& model) {
            if (!model.Visible) return;
            QPointer<QLineEdit>& box = m_boxes[{row, n}];
            if (!box) {
                box = new QLineEdit(m_frame1);
                // The name puts the box number first, while the map key and Box() put the row
                // first: "Prm2_5" is box 2 of row 5, found by Box(5, 2).
                box->setObjectName(u"Prm%1_%2"_s.arg(n).arg(row));
                box->setTextMargins(0, 0, 0, 0);
                box->setValidator(m_singleLine);
                connect(box, &QLineEdit::textEdited, this, [this, row, n](const QString& text) {
                    EnterBoxText(m_form.store, row, n, text);
                });
                box->show();
            }
            Place(box, model);
            SetText(box, model.Text);
        });
    }
}

void CircuitWindow::SyncScrollBar() { m_scroll->Show(m_form.VScroll1); }

// Brings the widgets into the order of the store's ZOrder values. Raising them from lowest to
// highest leaves the highest on top: values 3, 7 and 5 are raised as 3, 5, 7.
void CircuitWindow::SyncStacking() {
    std::vector<std::pair<quint64, QWidget*>> order;
    CircuitStore& store = m_form.store;
    for (const auto& [i, cell] : m_cells) {
        if (cell) order.emplace_back(store.Picture2[i].ZOrder, cell.data());
    }
    for (const auto& [i, label] : m_numberLabels) {
        if (label && store.Text2.Exists(i)) order.emplace_back(store.Text2[i].ZOrder, label.data());
    }
    // Cells were added before labels, and the stable sort keeps it so for equal values; a label
    // then ends above its cell.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Raise only when the order changed: raising every widget on every mouse move is costly.
    std::vector<QWidget*> now;
    now.reserve(order.size());
    for (const auto& entry : order) now.push_back(entry.second);
    if (now == m_stacking) return;
    for (QWidget* widget : now) widget->raise();
    m_stacking = std::move(now);
}

void CircuitWindow::SyncPointer() {
    const QString& name = m_form.MousePointer;
    // An empty name leaves the present pointer as it is, and an unchanged name saves loading the
    // picture again.
    if (name.isEmpty() || name == m_pointer) return;
    const QCursor cursor(QPixmap(u":/cursors/"_s + name + u".png"_s), kPointerHotSpotX, kPointerHotSpotY);
    // Once a hand is set the platform's arrow never comes back: the override is changed, not restored.
    if (m_pointer.isEmpty() && !QGuiApplication::overrideCursor()) {
        QGuiApplication::setOverrideCursor(cursor);
    } else {
        QGuiApplication::changeOverrideCursor(cursor);
    }
    m_pointer = name;
}

// Draws on the window's own surface, so child widgets cover whatever lies beneath them.
void CircuitWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    auto outline = [&](const Shape& shape) {
        if (!shape.Visible) return;
        QPen pen(Qt::black, shape.BorderWidth);
        // Mitred joins keep the corners square when the border is wider than one pixel.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height. A
        // shape 100 pixels wide from x = 10 is therefore shortened by one, so its right edge falls
        // on 109, inside its bounds.
        painter.drawRect(PixelRect(shape).adjusted(0, 0, -1, -1));
    };
    outline(m_form.Shape3);
    outline(m_form.Shape2);
    outline(m_form.Shape4);
    painter.setPen(QPen(Qt::black, 1));
    const LineShape& line = m_form.Line1;
    painter.drawLine(Px(line.X1), Px(line.Y1), Px(line.X2), Px(line.Y2));
}

// Uses find, because indexing would add an empty entry. The result is null for a part without a
// cell, and the pointer is valid only until a Sync removes that part.
QWidget* CircuitWindow::Cell(int part) const {
    const auto it = m_cells.find(part);
    return it == m_cells.end() ? nullptr : it->second.data();
}

QLineEdit* CircuitWindow::NumberLabel(int part) const {
    const auto it = m_numberLabels.find(part);
    return it == m_numberLabels.end() ? nullptr : it->second.data();
}

// Null also for a box that exists in the store but is hidden, since SyncBoxes keeps widgets for
// visible boxes only.
QLineEdit* CircuitWindow::Box(int row, int n) const {
    const auto it = m_boxes.find({row, n});
    return it == m_boxes.end() ? nullptr : it->second.data();
}

QWidget* CircuitWindow::PaletteItem(int index) const {
    return index >= 0 && index < 20 ? m_palette[index] : nullptr;
}

}  // namespace kor::editor
