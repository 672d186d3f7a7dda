// The channel data as the user waits for it: decoding and storing all 16
// channels in the codec (the work of a full grid reload), a reload of the
// channel list window with and without painting the grid, and a store of
// every row through the window. Runs offscreen; prints the median and the
// 99th percentile of each.

#include <QApplication>
#include <QPixmap>

#include "channels/ChannelCodec.h"
#include "channels/ChannelForm.h"
#include "shell/Program.h"
#include "OffscreenBench.h"

using namespace vq;
using vqbench::measure;
using vqbench::Unit;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program program;
    vqbench::LoadSixteenChannels(program);

    measure("codec: decode + store of 16 channels", 2000, Unit::Microseconds, [&](int round) {
        program.UseChinese = round % 2;
        BuildChannelTable(program);
        for (int c = 1; c <= kChannelCount; ++c)
            StoreChannelRow(program, c, DecodeChannelRecord(program, c));
        BuildChannelTable(program);
    });
    program.UseChinese = false;

    ChannelForm form(program);
    form.show();
    QCoreApplication::processEvents();
    measure("window: LoadChannelGrid", 1000, Unit::Microseconds, [&](int) {
        form.LoadChannelGrid();
        QCoreApplication::processEvents();
    });
    measure("window: LoadChannelGrid and painting the grid", 200, Unit::Microseconds, [&](int) {
        form.LoadChannelGrid();
        const QPixmap shown = form.ChannelGrid->grab();
        Q_UNUSED(shown);
    });
    measure("window: store of all 16 rows", 1000, Unit::Microseconds, [&](int) {
        for (int c = 1; c <= kChannelCount; ++c) {
            form.CopyRowToChannelText(c);
            TakeRecordFlags(program.image, c, form.channelText());
            form.StoreChannelRow(c);
            BuildChannelTable(program);
        }
        QCoreApplication::processEvents();
    });
    return 0;
}
