#pragma once
// The running main window with its channel list (see ChannelSession.h) and
// the feature and scan editors opened as the Edit menu opens them; keys go
// where the user's keys would go.

#include <QtTest>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "channels/ChannelEditForm.h"
#include "channels/ChannelSession.h"
#include "shell/MDIForm1.h"
#include "support/MouseClicks.h"

namespace vqtest {

struct FeatureSession : Session {
    using Session::Session;

    template <class Window>
    Window *open(int slot)
    {
        form->ShowEditorWindow(slot);
        QCoreApplication::processEvents();
        return qobject_cast<Window *>(form->editorWindow(slot));
    }

    // The channel editor on a channel, as its Channel Edit button opens it.
    vq::ChannelEditForm *openChannelEditor(int channel)
    {
        vq::ChannelEditForm::OpenFromChannelList(*form, channel);
        QCoreApplication::processEvents();
        return program.channelEditForm;
    }

    void focusOn(QWidget *w)
    {
        w->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Tab from the focused field, as the user leaves it.
    void leave() { key(Qt::Key_Tab); }

    // A click on a control that takes no focus, such as a label.
    static void clickOn(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // A click on a part of `area` that no control covers.
    static void clickEmptyPart(QWidget *area) { QVERIFY(vqtest::clickEmptyPart(area)); }

    uint8_t byte(int address) const { return program.image.at(address); }
    QByteArray bytes(int address, int length) const { return program.image.bytes(address, length); }

    // After a message box: the main window active again, as the window
    // system makes it (the offscreen platform does not).
    void reactivate()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
};

}  // namespace vqtest
