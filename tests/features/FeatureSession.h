#pragma once
// The running main window with its channel list (see ChannelSession.h) and
// the feature and scan editors opened as the Edit menu opens them; keys go
// where the user's keys would go.

#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include "channels/ChannelEditForm.h"
#include "channels/ChannelSession.h"
#include "features/FeatureEditor.h"
#include "platform/HelpViewer.h"
#include "shell/HelpTopics.h"
#include "shell/MDIForm1.h"
#include "shell/TreeViewForm.h"
#include "support/MouseClicks.h"

namespace vqtest {

// The entry a list shows, empty when none is selected.
inline QString selected(const QComboBox *list)
{
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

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

    // Opens the window of a slot from its Edit menu item or from the
    // navigation tree, checks it is open, listed and placed, and closes it by
    // its Close button.
    void openAndCloseFromMenuOrTree(int slot, QAction *menuItem, bool tree, const char *className)
    {
        QVERIFY(menuItem->isEnabled());
        if (tree) {
            form->MnuViewTreeView->trigger();
            auto *t = static_cast<vq::TreeViewForm *>(form->editorWindow(vq::kTreeWindow));
            t->treView->setCurrentItem(t->treView->topLevelItem(0)->child(slot));
            t->OpenSelectedEditor();
        } else {
            menuItem->trigger();
        }
        QCoreApplication::processEvents();
        auto *window = qobject_cast<vq::FeatureEditor *>(form->editorWindow(slot));
        QVERIFY(window);
        QCOMPARE(window->metaObject()->className(), className);
        QVERIFY(program.SlotOpen[size_t(slot)]);
        QVERIFY(form->MnuWindowSub[size_t(slot)]->isVisible());
        QVERIFY(form->MnuWindowSub[size_t(slot)]->isChecked());
        QCOMPARE(form->editorSubWindow(slot)->pos(), QPoint(0, 0));
        // Closed by its button: flag, entry and window gone.
        window->cmdClose->click();
        QTRY_VERIFY(!form->editorWindow(slot));
        QVERIFY(!program.SlotOpen[size_t(slot)]);
        QVERIFY(!form->MnuWindowSub[size_t(slot)]->isVisible());
    }

    // F1 in the field and the window's Help button open the page; it begins
    // with the heading when one is given.
    void checkHelpPage(vq::FeatureEditor *window, QWidget *field, const QString &page, const QString &heading = {})
    {
        const auto shows = [&] {
            QCOMPARE(vq::HelpViewer::instance()->currentPage(), page);
            QVERIFY(vq::HelpViewer::instance()->isVisible());
            if (!heading.isEmpty())
                QVERIFY2(vq::HelpViewer::instance()->toPlainText().startsWith(heading),
                         qPrintable(vq::HelpViewer::instance()->toPlainText().left(80)));
        };
        QVERIFY(field);
        focusOn(field);
        QVERIFY(field->hasFocus() && window->isAncestorOf(field));
        QTest::keyClick(field, Qt::Key_F1);
        QTRY_VERIFY(vq::HelpViewer::instance());
        shows();
        if (QTest::currentTestFailed())
            return;
        // Another page in between: the button opens the window's own again.
        vq::HelpViewer::showPage(vq::HelpResourcePath(program.UseChinese, QStringLiteral("general")), form.get());
        vq::HelpViewer::instance()->close();
        reactivate();
        QTest::mouseClick(window->cmdHelp, Qt::LeftButton);
        shows();
        vq::HelpViewer::instance()->close();
    }
};

// A session about one editor window: opened as the Edit menu opens it.
template <class Window, int Slot, class Base = FeatureSession>
struct WindowSession : Base {
    using Base::Base;
    Window *open() { return Base::template open<Window>(Slot); }
    Window *window() const { return qobject_cast<Window *>(this->form->editorWindow(Slot)); }
};

}  // namespace vqtest
