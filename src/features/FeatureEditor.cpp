#include "features/FeatureEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

#include "channels/ChannelForm.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

namespace {

constexpr int kCloseCaption = 1075;
constexpr int kHelpCaption = 1076;

bool IsEnter(const QKeyEvent *event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

// The mouse press whose focus a field refused, taken from the control under
// the mouse before the control sees it, and the release that ends the click.
// A click gives the focus before its press is delivered, so that press is
// the next one to reach a control of the window; a refused focus move without
// a press cancels nothing. A press that comes before the release is a click
// of its own: the release may never come, a message box having taken it.
class ClickCanceller : public QObject {
public:
    explicit ClickCanceller(QWidget *window) : QObject(window), window_(window) {}

    void cancelPressUnderWay()
    {
        if (state_ == Idle)
            qApp->installEventFilter(this);
        state_ = Awaiting;
        receiver_ = nullptr;
        QTimer::singleShot(0, this, [this] {
            if (state_ == Awaiting)
                stop();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType() ||
            (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
             type != QEvent::MouseButtonRelease))
            return false;
        if (state_ == Awaiting) {
            if (type == QEvent::MouseButtonRelease || !window_->isAncestorOf(static_cast<QWidget *>(watched)))
                return false;
            state_ = Pressed;
            receiver_ = watched;
            return true;
        }
        const bool release = type == QEvent::MouseButtonRelease;
        if (release && watched != receiver_)
            return false;
        stop();
        return release;
    }

private:
    enum State { Idle, Awaiting, Pressed };
    void stop()
    {
        qApp->removeEventFilter(this);
        state_ = Idle;
        receiver_ = nullptr;
    }
    QWidget *window_;
    State state_ = Idle;
    QPointer<QObject> receiver_;
};

FeatureEditor::FeatureEditor(Program &program, int slot, int designWidthTwips, int designHeightTwips,
                             QWidget *parent)
    : EditorWindow(program, slot, parent), design_(designWidthTwips, designHeightTwips)
{
    setFont(ChannelForm::DesignFont());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Scroller = new ScrollablePanel(designWidthTwips, designHeightTwips, this);
    layout->addWidget(Scroller);
    clickCanceller_ = new ClickCanceller(this);
}

FeatureEditor::~FeatureEditor()
{
    // The controls go after this: nothing they report reaches the window, and
    // nothing is stored into a document that may have been replaced already.
    closing_ = true;
    for (const Field &field : fields_)
        if (field.widget)
            field.widget->removeEventFilter(this);
}

QString FeatureEditor::word(int id) const { return program_.LoadLangString(id); }

bool FeatureEditor::chinese() const { return program_.UseChinese; }

// ---------------------------------------------------------------------------
// Controls

void FeatureEditor::setHelpContext(QWidget *widget, int id)
{
    widget->setProperty("helpContextId", id);
}

QLabel *FeatureEditor::addLabel(const char *name, const QRect &twips, QWidget *parent)
{
    auto *label = new QLabel(parent ? parent : panel());
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

EntryField *FeatureEditor::addEntry(const char *name, const QRect &twips, const Typing &typing, int helpContext,
                                    bool hooked, QWidget *parent)
{
    auto *field = new EntryField(parent ? parent : panel());
    field->setObjectName(QLatin1String(name));
    field->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    field->setTyping(typing);
    if (hooked)
        SuppressContextMenu(field);
    UseMenuColourWhenDisabled(field);
    setHelpContext(field, helpContext);
    return field;
}

SteppedEntryField *FeatureEditor::addStepped(const SteppedFieldRow &row, const QRect &textTwips,
                                             const QRect &upDownTwips, QWidget *parent)
{
    EntryField *text = addEntry(row.name, textTwips, row.typing, row.helpContext, true, parent);
    auto *upDown = new UpDown(parent ? parent : panel());
    upDown->setObjectName(QLatin1String("upd") + QLatin1String(row.name).mid(3));
    upDown->setGeometry(twipsRect(upDownTwips.x(), upDownTwips.y(), upDownTwips.width(), upDownTwips.height()));
    auto *field = new SteppedEntryField(row, program_, text, upDown, this);
    addField(text, [field] {
        field->accept();
        return true;
    });
    return field;
}

QComboBox *FeatureEditor::addComboBox(const char *name, const QRect &twips, int helpContext, QWidget *parent)
{
    auto *list = new QComboBox(parent ? parent : panel());
    list->setObjectName(QLatin1String(name));
    list->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    list->setMaxVisibleItems(12);
    UseMenuColourWhenDisabled(list);
    setHelpContext(list, helpContext);
    return list;
}

QComboBox *FeatureEditor::addList(const ListFieldRow &row, const QRect &twips, std::function<void()> onAccepted,
                                  QWidget *parent)
{
    QComboBox *list = addComboBox(row.name, twips, row.helpContext, parent);
    list->addItems(ListTexts(row, chinese()));
    list->setCurrentIndex(-1);
    addField(list, [this, list, &row, onAccepted] {
        acceptList(list, row);
        if (onAccepted)
            onAccepted();
        return true;
    });
    return list;
}

QCheckBox *FeatureEditor::addCheck(const CheckFieldRow &row, const QRect &twips, QWidget *parent)
{
    auto *box = new QCheckBox(parent ? parent : panel());
    box->setObjectName(QLatin1String(row.name));
    box->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    box->setText(word(row.captionId));
    setHelpContext(box, row.helpContext);
    addField(box, [this, box, &row] {
        StoreCheck(row, program_.image, box->isChecked());
        return true;
    });
    return box;
}

void FeatureEditor::addButtons(const QRect &closeTwips, const QRect &helpTwips, int helpContext)
{
    const auto button = [this, helpContext](const char *name, const QRect &twips, int captionId) {
        auto *b = new QPushButton(panel());
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        b->setText(word(captionId));
        b->setAutoDefault(false);
        setHelpContext(b, helpContext);
        return b;
    };
    cmdClose = button("cmdClose", closeTwips, kCloseCaption);
    cmdHelp = button("cmdHelp", helpTwips, kHelpCaption);
    connect(cmdClose, &QPushButton::clicked, this, &FeatureEditor::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &FeatureEditor::cmdHelp_Click);
}

// ---------------------------------------------------------------------------
// Fields

void FeatureEditor::addField(QWidget *focusWidget, std::function<bool()> accept, std::function<void()> gotFocus)
{
    fields_.push_back({focusWidget, std::move(accept), std::move(gotFocus)});
    focusWidget->installEventFilter(this);
}

void FeatureEditor::setGotFocus(QWidget *focusWidget, std::function<void()> gotFocus)
{
    for (Field &field : fields_)
        if (field.widget == focusWidget)
            field.gotFocus = std::move(gotFocus);
}

const FeatureEditor::Field *FeatureEditor::fieldOf(QObject *widget) const
{
    for (const Field &field : fields_)
        if (field.widget == widget)
            return &field;
    return nullptr;
}

void FeatureEditor::loadList(QComboBox *list, const ListFieldRow &row)
{
    list->setCurrentIndex(LoadListIndex(row, program_.image));
}

void FeatureEditor::loadCheck(QCheckBox *box, const CheckFieldRow &row)
{
    box->setChecked(LoadCheck(row, program_.image));
}

void FeatureEditor::acceptList(QComboBox *list, const ListFieldRow &row)
{
    if (const std::optional<uint8_t> code = AcceptListIndex(row, list->currentIndex()))
        program_.image[row.address] = *code;
}

void FeatureEditor::setFieldEnabled(QWidget *field, bool enabled)
{
    field->setEnabled(enabled);
}

void FeatureEditor::showMessage(const QString &text, const QString &title, MsgIcon icon)
{
    QWidget *owner = program_.mainForm ? static_cast<QWidget *>(program_.mainForm) : this;
    if (focusMoves_ == 0) {
        ShowMessage(owner, text, title, icon);
        return;
    }
    // Not inside the focus change: the click or key that moved the focus
    // finishes first.
    QPointer<QWidget> guard(owner);
    QTimer::singleShot(0, qApp, [guard, text, title, icon] { ShowMessage(guard, text, title, icon); });
}

bool FeatureEditor::acceptFocusedField()
{
    QWidget *focus = QApplication::focusWidget();
    for (const Field &field : fields_) {
        if (field.widget && (focus == field.widget || field.widget->isAncestorOf(focus))) {
            if (!field.accept())
                return false;
            field.accept();
            return true;
        }
    }
    return true;
}

bool FeatureEditor::focusEventCounts(QEvent *event) const
{
    // A menu or another top-level window taking the focus is no move between
    // fields; nor is opening a list, which moves the focus into its popup. A
    // window that is hidden or going away stores nothing.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    return !closing_ && !reverting_ && isVisible();
}

void FeatureEditor::fieldLostFocus(const Field &field, Qt::FocusReason reason)
{
    QWidget *target = QApplication::focusWidget();
    if (!target) {
        // The window lost its focus without a new one yet: another window is
        // being activated, or this one is going away. Only in the first case
        // is the field left; a window destroyed meanwhile stores nothing.
        QPointer<QWidget> widget = field.widget;
        const std::function<bool()> accept = field.accept;
        QTimer::singleShot(0, this, [this, widget, accept] {
            QWidget *now = QApplication::focusWidget();
            if (!closing_ && isVisible() && widget && now && !isAncestorOf(now))
                accept();
        });
        return;
    }
    if (auto *list = qobject_cast<QComboBox *>(field.widget.data());
        list && target->window() == list->view()->window())
        return;  // the list's own popup
    QPointer<QWidget> widget = field.widget;
    const std::function<bool()> accept = field.accept;
    ++focusMoves_;
    // The target has not been entered yet: should the acceptance disable it,
    // the focus moves on from it and it is not accepted.
    const QPointer<QWidget> outerEntering = entering_;
    entering_ = target;
    const auto done = [this, outerEntering] {
        entering_ = outerEntering;
        --focusMoves_;
    };
    // Validation (unless the key that moves the focus ran it before choosing
    // the target), then the loss of focus; a refusal keeps the focus, and the
    // click that was moving it does nothing.
    if (isAncestorOf(target) && validated_ != widget && !accept()) {
        if (reason == Qt::MouseFocusReason)
            clickCanceller_->cancelPressUnderWay();
        reverting_ = true;
        if (widget)
            widget->setFocus(Qt::OtherFocusReason);
        reverting_ = false;
        done();
        return;
    }
    if (widget)
        accept();
    done();
}

bool FeatureEditor::focusNextPrevChild(bool next)
{
    // Tab, Shift+Tab and Enter: the field being left is validated before the
    // next control is chosen, as its acceptance may enable or disable fields
    // on the way; a refusal keeps the focus in the field. A field that is
    // being disabled or hidden, or that a move is only going to, is left to
    // the move.
    QWidget *focus = QApplication::focusWidget();
    const Field *field = focus ? fieldOf(focus) : nullptr;
    if (!field || focus == entering_ || !focus->isEnabled() || !focus->isVisible() || closing_ || reverting_ ||
        !isVisible())
        return EditorWindow::focusNextPrevChild(next);
    const QPointer<QWidget> widget = field->widget;
    const std::function<bool()> accept = field->accept;
    ++focusMoves_;
    const bool accepted = accept();
    --focusMoves_;
    if (!accepted)
        return true;
    const QPointer<QWidget> outerValidated = validated_;
    validated_ = widget;
    const bool moved = EditorWindow::focusNextPrevChild(next);
    validated_ = outerValidated;
    return moved;
}

bool FeatureEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        followFrame();
    return EditorWindow::event(event);
}

void FeatureEditor::followFrame()
{
    // A click on a label or on an empty part of the window leaves the focus
    // where it is: nothing there takes the focus, and the frame of the active
    // window takes none by a click either (it would hand the focus back to
    // the field as if the field had been left). The frame of an inactive
    // window does take it, as that click activates the window.
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!frame || frame == frame_)
        return;
    if (frame_)
        disconnect(frame_, nullptr, this, nullptr);
    frame_ = frame;
    const auto follow = [frame] {
        frame->setFocusPolicy(frame->windowState() & Qt::WindowActive ? Qt::TabFocus : Qt::StrongFocus);
    };
    connect(frame, &QMdiSubWindow::windowStateChanged, this, follow);
    follow();
}

bool FeatureEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (closing_)
        return false;
    const Field *field = fieldOf(watched);
    if (!field)
        return EditorWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        // A list that has not the focus keeps its entry when the wheel turns
        // over it: a change there would be shown but never accepted.
        if (qobject_cast<QComboBox *>(watched) && !static_cast<QWidget *>(watched)->hasFocus())
            return true;
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (IsEnter(key) && (qobject_cast<QComboBox *>(watched) || qobject_cast<QCheckBox *>(watched))) {
            focusNextChild();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (focusEventCounts(event) && field->gotFocus)
            field->gotFocus();
        break;
    case QEvent::FocusOut:
        if (watched != entering_ && focusEventCounts(event))
            fieldLostFocus(*field, static_cast<QFocusEvent *>(event)->reason());
        break;
    default:
        break;
    }
    return EditorWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Buttons and closing

void FeatureEditor::cmdClose_Click()
{
    if (!acceptFocusedField())
        return;
    if (program_.mainForm)
        program_.mainForm->CloseEditorWindow(windowIndex());
}

void FeatureEditor::cmdHelp_Click()
{
    if (program_.mainForm)
        program_.mainForm->ShowHelpTopic(this, helpTopic());
}

bool FeatureEditor::acceptPendingEntry()
{
    // A window that is hidden or going away stores nothing.
    return closing_ || !isVisible() || acceptFocusedField();
}

void FeatureEditor::closeEvent(QCloseEvent *event)
{
    // The close box: what the user typed last is kept (unless refused).
    if (!FeatureEditor::acceptPendingEntry()) {
        event->ignore();
        return;
    }
    EditorWindow::closeEvent(event);
}

}  // namespace vq
