/*
 * Maps help topics to built-in resource paths, and help context ids to topics.
 */
#include "shell/HelpTopics.h"

namespace vq {

QString HelpResourcePath(bool chinese, const QString &topic)
{
    // E.g. Chinese with "print" gives ":/help/VQ-731_c/html/print.htm".
    return QStringLiteral(":/help/%1/html/%2.htm")
        .arg(QLatin1String(chinese ? "VQ-731_c" : "VQ-731_e"), topic);
}

QString HelpTopicForContext(int id)
{
    struct Range {
        int first, last;
        const char *topic;
    };
    // Searched in order; the ranges do not overlap, so at most one matches. E.g. 2500, the print
    // dialog's context, gives "print"; 4105 gives "chinfo" while 4110 gives "chedit".
    static const Range ranges[] = {
        {2500, 2599, "print"},      {3100, 3199, "modelinfo"},  {4100, 4109, "chinfo"},
        {4110, 4199, "chedit"},     {4200, 4299, "optfeatures"}, {4300, 4399, "keyassign"},
        {4400, 4499, "scaninfo"},   {4500, 4599, "dtmf"},        {4600, 4699, "quorlink"},
        {4700, 4799, "testfreq"},   {4800, 4899, "embmsg"},      {5100, 5199, "readradio"},
        {5200, 5299, "writeradio"}, {5300, 5399, "testmode"},    {6100, 6199, "radioinfo"},
        {7100, 7199, "commport"},   {7200, 7299, "language"},    {8100, 8199, "treeview"},
    };
    for (const Range &r : ranges)
        if (id >= r.first && id <= r.last)
            return QLatin1String(r.topic);
    return QString();
}

}  // namespace vq
