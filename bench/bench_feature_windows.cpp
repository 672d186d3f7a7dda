// Opening the feature, scan and signalling editors: from the Edit-menu
// command to the window painted (offscreen), for each of the six windows, with the channel
// list and the channel editor open so that the PTT ID and scan windows reach
// into them as they do in use. Prints the first opening and the median of
// the following ones.

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>

#include "channels/ChannelEditForm.h"
#include "channels/ChannelForm.h"
#include "shell/EditorWindow.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace {

// Reports the first paint of a widget.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double openOnce(vq::MDIForm1 &form, int slot)
{
    QElapsedTimer t;
    t.start();
    form.ShowEditorWindow(slot);
    PaintWatch watch;
    form.editorWindow(slot)->installEventFilter(&watch);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    form.editorWindow(slot)->removeEventFilter(&watch);
    form.CloseEditorWindow(slot);
    QCoreApplication::processEvents();
    return ms;
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vq::Program program;
    vq::MDIForm1 form(program);
    form.start();
    form.show();
    // A document with programmed channels and the channel editor open.
    for (int c = 1; c <= 16; ++c)
        program.image.setBytes(16 * c, QByteArray::fromHex("00255114002551149E0213283BCFB1FB"));
    program.image[0x160] = 1;  // scan priority Fixed
    program.image[0x161] = 2;
    for (int k = 0; k < 8; ++k) {  // full autodial memories and fleet list
        program.image.setBytes(0x200 + 16 * k, QByteArray("0123456789ABCD*#"));
        program.image.setBytes(k < 4 ? 0x1C0 + 3 * k : 0x1D0 + 3 * (k - 4), QByteArray::fromHex("33F501"));
    }
    if (auto *list = program.channelForm)
        list->LoadChannelGrid();
    vq::ChannelEditForm::OpenFromChannelList(form, 2);
    QCoreApplication::processEvents();

    const std::pair<int, const char *> windows[] = {{vq::SlotOptionalFeatures, "optional features"},
                                                    {vq::SlotKeyAssignment, "key assignment"},
                                                    {vq::SlotScanInformation, "scan information"},
                                                    {vq::SlotEmbeddedMessage, "embedded message"},
                                                    {vq::SlotDTMF, "DTMF"},
                                                    {vq::SlotQuorlink, "Quorlink"}};
    const int runs = 31;
    for (const auto &[slot, name] : windows) {
        const double first = openOnce(form, slot);
        QList<double> ms;
        for (int i = 0; i < runs; ++i)
            ms << openOnce(form, slot);
        std::sort(ms.begin(), ms.end());
        std::printf("%-18s first %.1f ms, then median %.1f ms (min %.1f, max %.1f) over %d openings\n", name, first,
                    ms[runs / 2], ms.first(), ms.last(), runs);
    }
    form.hide();
    return 0;
}
