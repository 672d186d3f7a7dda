#pragma once
// A running main window of a fresh program with its channel list, offscreen,
// and a small sample document, for the channel window tests.

#include <QtTest>

#include <QApplication>
#include <QSettings>
#include <memory>

#include "channels/ChannelForm.h"
#include "channels/ChannelRecord.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "shell/Settings.h"

namespace vqtest {

// Channel 2 programmed (RX, TX, tones, narrow, low, DTMF, PTT ID on,
// autodial 4, compander, beat shift), channel 5 programmed without TX.
inline const char *kChannel2 = "00255114002551149E0213283BCFB1FB";
inline const char *kChannel5 = "00006014FFFFFFFFFFFFFFFF008FB0F8";

inline void putRecord(vq::RadioImage &image, int channel, const char *hex)
{
    image.setBytes(vq::ChannelAddress(channel), QByteArray::fromHex(hex));
}

inline QString recordHex(const vq::Program &p, int channel)
{
    return QString::fromLatin1(
        p.image.bytes(vq::ChannelAddress(channel), vq::kChannelRecordSize).toHex(' ').toUpper());
}

struct Session {
    vq::Program program;
    std::unique_ptr<vq::MDIForm1> form;
    vq::ChannelForm *list = nullptr;

    explicit Session(bool chinese = false, int pttType = 0)
    {
        QFile::remove(vq::SettingsStore::filePath());
        {
            QSettings s = vq::OpenSettings();
            s.setValue(QStringLiteral("BackUp/Language"), chinese ? QStringLiteral("1") : QStringLiteral("0"));
        }
        form = std::make_unique<vq::MDIForm1>(program);
        form->start();
        list = program.channelForm;
        program.image[vq::addr::PTTIDType] = uint8_t(pttType);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ~Session() { form->hide(); }

    // Loads channels 2 and 5 into the image and the grid.
    void loadSample()
    {
        putRecord(program.image, 2, kChannel2);
        putRecord(program.image, 5, kChannel5);
        program.image[vq::addr::ScanAddBits] = 0x02;
        list->LoadChannelGrid();
    }

    vq::FlexGrid *grid() const { return list->ChannelGrid; }

    // Makes (row, column) current with the grid focused, as arrow keys do.
    void goTo(int row, int column)
    {
        grid()->setFocus();
        list->setCurrentCell(row, column);
        QCoreApplication::processEvents();
    }

    void click(int row, int column)
    {
        const QRect cell = grid()->visualItemRect(grid()->item(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCoreApplication::processEvents();
    }

    // Keys go where the user's keys would go: to the focused widget.
    static QWidget *focus() { return QApplication::focusWidget(); }
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(focus(), c.toLatin1());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, modifiers);
        QCoreApplication::processEvents();  // the queued moves to the next cell
    }

    QString cell(int row, int column) const { return list->cellText(row, column); }
    QPoint current() const { return QPoint(grid()->currentRow(), grid()->currentColumn()); }
};

}  // namespace vqtest
