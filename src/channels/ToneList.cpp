/*
 * Builds the fixed tone list from two tables and turns a typed tone into one of the list's forms.
 * BuildToneList lays out the word for no tone, the QT table, then every DQT code once with N and
 * once with I, which gives 1 + 38 + 2 × 83 = 205 entries. NormalizeTypedTone checks for the empty
 * text and the none word first. It then sends texts starting with D to NormalizeDqt and all others
 * to NormalizeQt.
 */
#include "channels/ToneList.h"

#include "platform/LeadingNumber.h"
#include "resources/StringTable.h"

namespace vq {

namespace {

// String id loaded through LoadLangString for entry 0 of the list.
constexpr int kNoneWordId = 1077;

constexpr const char *kQtTones[kQtToneCount] = {
    "67.0",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",
    "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2",
    "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3",
};

constexpr const char *kDqtCodes[kDqtCodeCount] = {
    "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "125", "131", "132", "134", "143", "152", "155", "156", "162",
    "165", "172", "174", "205", "223", "226", "243", "244", "245", "251", "261", "263", "265",
    "271", "306", "311", "315", "331", "343", "346", "351", "364", "365", "371", "411", "412",
    "413", "423", "431", "432", "445", "464", "465", "466", "503", "506", "516", "532", "546",
    "565", "606", "612", "624", "627", "631", "632", "654", "662", "664", "703", "712", "723",
    "731", "732", "734", "743", "754",
};

// Treats positions 1 to 3 as digits and position 4 as the suffix. "D23" is padded to "D2300" and
// ends as "D230N", and "D989I" becomes "D777I". A single character gives "D000N".
QString NormalizeDqt(QString s)
{
    if (s.size() == 1)
        return QStringLiteral("D000N");
    while (s.size() < 5)
        s.append(QLatin1Char('0'));
    for (int i = 1; i <= 3; ++i) {
        if (s[i] == QLatin1Char('.'))
            s[i] = QLatin1Char('0');
        else if (s[i] > QLatin1Char('7'))
            s[i] = QLatin1Char('7');
    }
    if (s[4] != QLatin1Char('I'))
        s[4] = QLatin1Char('N');
    return s;
}

QString NormalizeQt(const QString &s)
{
    if (s.startsWith(QLatin1Char('N')) || s.startsWith(QLatin1Char('I')))
        return QStringLiteral("67.0");
    const LeadingNumber x = ReadLeadingNumber(s);
    // Compared and cut in whole tenths of a hertz.
    const std::optional<int64_t> tenths = x.truncated(1);
    // A text without a leading number, or one above 254.1, gives the top tone. "300" is 3000
    // tenths and becomes "254.1", while "60" is 600 tenths and becomes "67.0".
    if (!tenths || *tenths > 2541 || (*tenths == 2541 && x.hasDigitsBeyond(1)))
        return QStringLiteral("254.1");
    if (*tenths < 670)
        return QStringLiteral("67.0");
    // The tenths are split for printing: "250.36" is cut to 2503 tenths, which prints as 250 and
    // 3, giving "250.3".
    return QStringLiteral("%1.%2").arg(*tenths / 10).arg(*tenths % 10);
}

}  // namespace

void BuildToneList(QStringList &list, bool chinese)
{
    QStringList fresh;
    fresh.reserve(kToneListSize);
    fresh.append(LoadLangString(kNoneWordId, chinese));
    for (const char *tone : kQtTones)
        fresh.append(QLatin1String(tone));
    for (const char suffix : {'N', 'I'})
        for (const char *code : kDqtCodes)
            fresh.append(QLatin1Char('D') + QLatin1String(code) + QLatin1Char(suffix));
    // The list is built aside and moved in, so the caller's list changes in one step.
    list = std::move(fresh);
}

QString NormalizeTypedTone(const QString &typed, const QString &noneWord)
{
    if (typed.isEmpty() || typed == noneWord)
        return noneWord;
    if (typed.startsWith(QLatin1Char('D')))
        return NormalizeDqt(typed);
    return NormalizeQt(typed);
}

}  // namespace vq
