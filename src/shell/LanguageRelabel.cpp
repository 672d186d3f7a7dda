/*
 * Maps the channel-list texts to the chosen language. A cell text is compared with string id N and
 * with id N+1000 through StringById, so it is recognised whichever language wrote it, and the
 * replacement comes from LoadLangString with the chinese flag. RelabelChannelCell chooses the id
 * pair per column, and the two other functions return fixed header and caption texts.
 */
#include "shell/LanguageRelabel.h"

#include "resources/StringTable.h"

namespace vq {

namespace {
// The text reads as id N in either language.
bool reads(const QString &text, int id)
{
    return text == StringById(id) || text == StringById(id + 1000);
}

// "keep if it reads as id, else become other".
QString oneOfTwo(const QString &text, int id, int other, bool chinese)
{
    // A text that matches neither form of id becomes other: in column 5 a text reading as 1090
    // stays 1090 in the new language, and any other text becomes 1091.
    return LoadLangString(reads(text, id) ? id : other, chinese);
}
}  // namespace

std::optional<QString> RelabelChannelCell(int column, const QString &text, uint8_t pttType,
                                          uint8_t pttCode, bool chinese)
{
    switch (column) {
    // Columns 3, 4 and 8 change only when the text reads as 1077; any other text in them is left
    // as it is.
    case 3:
    case 4:
    case 8:
        if (reads(text, 1077))
            return LoadLangString(1077, chinese);
        return std::nullopt;
    case 5: return oneOfTwo(text, 1090, 1091, chinese);
    case 6: return oneOfTwo(text, 1086, 1087, chinese);
    case 7: return oneOfTwo(text, 1088, 1092, chinese);
    case 9:
        if (pttType == 0)
            return oneOfTwo(text, 1089, 1085, chinese);
        if (pttType == 1) {
            // The low nibble of the channel's PTT ID byte picks the text. For example, a byte of
            // 0x05 gives v = 5, so the cell becomes text 1177 followed by " 4". Values 10 to 14,
            // and any type other than 0 or 1, leave the cell unchanged.
            const int v = pttCode & 0x0F;
            if (v == 0)
                return LoadLangString(1085, chinese);
            if (v == 1)
                return LoadLangString(1253, chinese);
            if (v >= 2 && v <= 9)
                return LoadLangString(1177, chinese) + QLatin1Char(' ') + QString::number(v - 1);
            if (v == 15)
                return QString();
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString SwitchedGridFormat(bool chinese)
{
    // Fixed header text per language; it does not depend on any cell contents.
    return chinese ? QStringLiteral("^|^接收频率|^发射频率|^QT/DQT解码|^QT/DQT编码|^发射功率|^宽/窄|^扫描添加|^可选信令|^PTT ID;信道编号")
                   : QStringLiteral("^|^RX Frequency|^TX Frequency|^QT/DQT Dec|^QT/DQT Enc|^TX Power|^W/N|^Scan Add|^Opt Signal|^PTT ID;Channel No.");
}

QString ChannelOneEntryCaption(bool chinese)
{
    return chinese ? QStringLiteral(" 信道信息 [ 信道 - 1 ]") : QStringLiteral(" Channel Information [ Channel-1 ]");
}

}  // namespace vq
