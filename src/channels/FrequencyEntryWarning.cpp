/*
 * Applies the frequency entry rule with the program's current limits, warning the user before
 * returning the result when the value falls outside them.
 */
#include "channels/FrequencyEntryWarning.h"

#include "platform/MessageBox.h"
#include "shell/Program.h"

namespace vq {

FrequencyEntry NormalizeFrequencyEntry(QWidget *parent, const Program &program, const QString &typed,
                                       WarningTitle title)
{
    const FrequencyEntry entry =
        NormalizeFrequencyEntry(typed, program.FreqLowerLimitMHz, program.FreqUpperLimitMHz);
    // The entry is returned whether or not the warning appeared.
    if (!entry.withinLimits)
        ShowMessage(parent, FrequencyOutOfRangeText(program.UseChinese), program.pick(title.chinese, title.english),
                    MsgIcon::Warning);
    return entry;
}

}  // namespace vq
