#pragma once

#include "base/prompter.h"

class QWidget;

namespace kor::shell {

// The real message boxes: modal, no icon, the application's name as the only title.
class MessageBoxPrompter : public Prompter {
public:
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    bool AskOkCancel(const QString& text) override;
    void Tell(const QString& text) override;

private:
    QWidget* m_parent;
};

}  // namespace kor::shell
