#pragma once
// The frame shared by the editor windows of the feature, scan and signalling
// settings: the scrollable panel at the design size, the Close and Help
// buttons, the builders of the four field kinds from their rows, and when
// fields are accepted.
//
// A field is accepted when the focus leaves it: a move to another control of
// the same window is a validation followed by the loss of focus (the same
// procedure twice; a field that refuses on validation keeps the focus), a
// move to another window is the loss of focus alone. An acceptance may enable
// or disable other fields, so it is settled before the field the focus goes to
// counts: Tab, Shift+Tab and Enter validate the field before the next one is
// chosen (a field enabled by it can take the focus, one disabled by it is
// passed over), and a control that a click was giving the focus to, disabled
// by the acceptance, was never entered and is not accepted. A click whose
// focus a field refuses is cancelled, whatever control it was on: a check box
// keeps its mark, a list its entry (its list does not open), a button is not
// pressed. A click on a label or on an empty part of the window moves no
// focus and accepts nothing. Close, the window's close box and the commands
// that take the document out of the program (Write, Save, Print) accept the
// focused field first. A window that is hidden or unloaded stores nothing
// from its focused field: the document may have been replaced already. The
// arrow keys, the up-down buttons and typing never write the image.

#include <functional>
#include <vector>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "features/EntryField.h"
#include "features/FieldTable.h"
#include "features/SteppedEntryField.h"
#include "platform/MessageBox.h"
#include "platform/ScrollablePanel.h"
#include "shell/EditorWindow.h"

namespace vq {

class ClickCanceller;

class FeatureEditor : public EditorWindow {
    Q_OBJECT
public:
    FeatureEditor(Program &program, int slot, int designWidthTwips, int designHeightTwips, QWidget *parent = nullptr);
    ~FeatureEditor() override;

    QSize designSizeTwips() const override { return design_; }

    // Accepts the field that has the focus as a move to another control of
    // the window would; false when it refused.
    bool acceptFocusedField();
    // The focused field, as the close box accepts it.
    bool acceptPendingEntry() override;

    ScrollablePanel *Scroller = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdHelp = nullptr;

protected:
    QWidget *panel() const { return Scroller->panel(); }
    QString word(int id) const;
    bool chinese() const;

    // --- Controls, placed in twips on the panel (or on a frame of it) -----
    QLabel *addLabel(const char *name, const QRect &twips, QWidget *parent = nullptr);
    // A text box with its typing rule; hooked: no right-click menu.
    EntryField *addEntry(const char *name, const QRect &twips, const Typing &typing, int helpContext,
                         bool hooked, QWidget *parent = nullptr);
    // A stepped field from its row: text box, up-down, acceptance.
    SteppedEntryField *addStepped(const SteppedFieldRow &row, const QRect &textTwips, const QRect &upDownTwips,
                                  QWidget *parent = nullptr);
    // An empty drop-down list (no free text).
    QComboBox *addComboBox(const char *name, const QRect &twips, int helpContext, QWidget *parent = nullptr);
    // A list filled from its row; accepted by the row (then onAccepted).
    QComboBox *addList(const ListFieldRow &row, const QRect &twips, std::function<void()> onAccepted = {},
                       QWidget *parent = nullptr);
    // A check box from its row; accepted by the row.
    QCheckBox *addCheck(const CheckFieldRow &row, const QRect &twips, QWidget *parent = nullptr);
    // Close and Help; F1 on them opens the window's help.
    void addButtons(const QRect &closeTwips, const QRect &helpTwips, int helpContext);
    static void setHelpContext(QWidget *widget, int id);

    // --- Fields -----------------------------------------------------------
    // accept runs on validation and on loss of focus; false is a refusal,
    // which on validation keeps the focus in the field. gotFocus runs when
    // the field receives the focus.
    void addField(QWidget *focusWidget, std::function<bool()> accept, std::function<void()> gotFocus = {});
    // The gotFocus handler of a field already added.
    void setGotFocus(QWidget *focusWidget, std::function<void()> gotFocus);
    // The list's entry for the image's byte (its change handler runs when
    // the selection changes).
    void loadList(QComboBox *list, const ListFieldRow &row);
    void loadCheck(QCheckBox *box, const CheckFieldRow &row);
    void acceptList(QComboBox *list, const ListFieldRow &row);
    // Enables or disables a field, text boxes and lists in the menu colour
    // while disabled.
    static void setFieldEnabled(QWidget *field, bool enabled);

    // A message of a field's acceptance; while the focus is moving it shows
    // once the move is over.
    void showMessage(const QString &text, const QString &title, MsgIcon icon);

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Field {
        QPointer<QWidget> widget;
        std::function<bool()> accept;
        std::function<void()> gotFocus;
    };
    const Field *fieldOf(QObject *widget) const;
    bool focusEventCounts(QEvent *event) const;
    void fieldLostFocus(const Field &field, Qt::FocusReason reason);
    void cmdClose_Click();
    void cmdHelp_Click();
    void followFrame();

    QSize design_;
    std::vector<Field> fields_;
    bool closing_ = false;
    bool reverting_ = false;     // a refusal puts the focus back
    int focusMoves_ = 0;         // depth of focus moves being handled
    ClickCanceller *clickCanceller_ = nullptr;  // the click a refusal kept the focus from
    QPointer<QWidget> validated_;  // the field a key's move has validated already
    QPointer<QWidget> entering_;   // the control a move being settled goes to
    QPointer<QWidget> frame_;    // the sub-window the window is shown in
};

}  // namespace vq
