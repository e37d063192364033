#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kor {

// Positions and sizes are twips (1/1440 inch), single precision as the editor computes them.
using Twips = float;
inline constexpr int kTwipsPerInch = 1440;

// What the windows show, held as plain properties; the widgets draw them.
struct Control {
    Twips Left = 0;
    Twips Top = 0;
    Twips Width = 0;
    Twips Height = 0;
    bool Visible = true;
    quint64 ZOrder = 0;  // larger stands in front

    void Move(Twips left, Twips top) {
        Left = left;
        Top = top;
    }
    void Place(Twips left, Twips top, Twips width, Twips height, bool visible = true) {
        Move(left, top);
        Width = width;
        Height = height;
        Visible = visible;
    }
    void BringToFront();
};

struct PictureBox : Control {
    QString Tag;
    QString Picture;      // name of the image shown, empty for none
    int BorderStyle = 0;  // 0 none, 1 single line
};

struct TextBox : Control {
    QString Text;
};

struct Label : Control {
    QString Caption;
};

struct CheckBox : Control {
    QString Caption;
    int Value = 0;  // 0 unchecked, 1 checked
};

struct CommandButton : Control {
    QString Caption;
};

struct Frame : Control {
    QString Caption;
};

struct Shape : Control {
    int BorderWidth = 1;
};

struct LineShape {
    Twips X1 = 0;
    Twips Y1 = 0;
    Twips X2 = 0;
    Twips Y2 = 0;
};

// A vertical scroll bar whose Max may lie below its Min; Value always stays between the two.
// Change runs after every change of Value, whoever made it.
class ScrollBar : public Control {
public:
    std::function<void()> Change;

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Value() const { return m_value; }
    int LargeChange() const { return m_largeChange; }
    int SmallChange() const { return m_smallChange; }

    void SetMin(int min);
    void SetMax(int max);
    void SetValue(int value);
    void SetLargeChange(int change);
    void SetSmallChange(int change);

private:
    void Settle(int value);

    int m_min = 0;
    int m_max = 32767;
    int m_value = 0;
    int m_largeChange = 1;
    int m_smallChange = 1;
};

// Reaching an element of a control array that does not exist.
class MissingElement : public std::out_of_range {
public:
    explicit MissingElement(int index);
};

// Element 0 is the hidden design template; elements from 1 are created by index as hidden
// copies of it and destroyed by index.
template <class T>
class ControlArray {
public:
    explicit ControlArray(T element0 = {}) {
        element0.Visible = false;
        m_items.emplace_back(std::move(element0));
    }

    bool Exists(int index) const {
        return index >= 0 && index < static_cast<int>(m_items.size()) && m_items[index].has_value();
    }
    T& operator[](int index) {
        if (!Exists(index)) throw MissingElement(index);
        return *m_items[index];
    }
    const T& operator[](int index) const {
        if (!Exists(index)) throw MissingElement(index);
        return *m_items[index];
    }
    const T& Template() const { return *m_items[0]; }

    // The index must be free and above 0.
    T& Load(int index) {
        if (index <= 0 || Exists(index)) throw std::logic_error("control array index in use");
        if (index >= static_cast<int>(m_items.size())) m_items.resize(index + 1);
        m_items[index] = *m_items[0];
        m_items[index]->Visible = false;
        return *m_items[index];
    }
    void Unload(int index) {
        if (index > 0 && Exists(index)) m_items[index].reset();
        while (m_items.size() > 1 && !m_items.back().has_value()) m_items.pop_back();
    }
    // Highest index in use, 0 when only the template exists.
    int UpperBound() const { return static_cast<int>(m_items.size()) - 1; }

    template <class F>
    void ForEach(F&& f) {
        for (int i = 1; i < static_cast<int>(m_items.size()); ++i) {
            if (m_items[i]) f(i, *m_items[i]);
        }
    }
    template <class F>
    void ForEach(F&& f) const {
        for (int i = 1; i < static_cast<int>(m_items.size()); ++i) {
            if (m_items[i]) f(i, *m_items[i]);
        }
    }

private:
    std::vector<std::optional<T>> m_items;
};

}  // namespace kor
