#pragma once
// The running main window with the DTMF or Quorlink window opened from the
// Edit menu; keys go where the user's keys go, grids are clicked where the
// user clicks.

#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>

#include "features/FeatureSession.h"
#include "platform/FlexGrid.h"
#include "support/DialogAnswerer.h"

namespace vqtest {

struct SignallingSession : FeatureSession {
    using FeatureSession::FeatureSession;

    // Clicks a grid cell with the left button.
    static void clickCell(vq::FlexGrid *grid, int row, int column)
    {
        const QRect cell = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCoreApplication::processEvents();
    }
    // Makes a cell the grid's current one with the grid focused, as the
    // arrow keys do.
    static void goTo(vq::FlexGrid *grid, int row, int column)
    {
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentCell(row, column);
        QCoreApplication::processEvents();
    }

    // Pastes a text into the focused field with Shift+Insert, or with the
    // middle button where the platform has a mouse selection.
    bool paste(const QString &text, bool middleButton)
    {
        if (middleButton) {
            QClipboard *clipboard = QGuiApplication::clipboard();
            if (!clipboard->supportsSelection())
                return false;
            clipboard->setText(text, QClipboard::Selection);
            QWidget *field = focus();
            QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, field->rect().center());
        } else {
            QGuiApplication::clipboard()->setText(text);
            key(Qt::Key_Insert, Qt::ShiftModifier);
        }
        QCoreApplication::processEvents();
        return true;
    }

    QString hex(int address, int length) const
    {
        return QString::fromLatin1(bytes(address, length).toHex(' ').toUpper());
    }
};

// A session about the DTMF or the Quorlink window, whose tabs it shows.
template <class Window, int Slot>
struct TabbedWindowSession : WindowSession<Window, Slot, SignallingSession> {
    using Base = WindowSession<Window, Slot, SignallingSession>;
    using Base::Base;
    void showTab(int tab)
    {
        this->window()->SSTab1->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    }
};

}  // namespace vqtest
