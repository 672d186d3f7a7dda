#pragma once
// The text box of the editors' entry fields: it takes in only what its typing
// rule lets through, however the text arrives (typed, pasted with the keys,
// the middle button or the edit menu, dropped, or from an input method), so
// that nothing reaches the image that the field could not store. It selects
// its whole text when it receives the focus, turns Enter into a move to the
// next field and, for a stepped field, reports the Up and Down arrow keys
// instead of moving the caret.

#include <QClipboard>
#include <QLineEdit>

#include "features/FieldTable.h"

namespace vq {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryField(QWidget *parent = nullptr);

    void setTyping(const Typing &typing) { typing_ = typing; }
    const Typing &typing() const { return typing_; }

    // Up and Down report stepKey instead of reaching the text box.
    void setStepKeys(bool on) { stepKeys_ = on; }

    // Inserts text at the caret (over the selection) as the typing rule lets
    // it in: typed counts character by character, a paste by the paste limit.
    void insertFiltered(const QString &text, bool typed);
    // A paste from the clipboard or the mouse selection, filtered.
    void pasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);

Q_SIGNALS:
    // Up (+1) or Down (-1), the Shift state ignored.
    void stepKey(int direction);
    // A click of the left button inside the box.
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // A control key (Ctrl+C, Ctrl+V, ...) passes where the typing rule lets
    // characters pass.
    bool controlKeyPasses() const;

    Typing typing_;
    bool stepKeys_ = false;
    bool leftPressed_ = false;
};

// Gives a text box or list the platform's menu colour while it is disabled
// and the window colour while it is enabled.
void UseMenuColourWhenDisabled(QWidget *field);

}  // namespace vq
