/*
 * Builds the texts of the radio information window: the model number and band range from the
 * document's codes, and a serial number taken from fixed positions of the radio's answer.
 */
#include "link/RadioInfoText.h"

#include "shell/RadioImage.h"

namespace vq {

namespace {

QString rangeText(const ModelBandRow &row)
{
    return QLatin1String(row.vhf ? "VHF: " : "UHF: ") + QLatin1String(row.range) + QLatin1Char('(') +
           QLatin1String(row.suffix) + QLatin1Char(')');
}

QChar shownCharacter(const QByteArray &bytes, int index)
{
    // An answer too short for this index also shows "?".
    if (index >= bytes.size())
        return QLatin1Char('?');
    const auto code = static_cast<uint8_t>(bytes.at(index));
    const QChar c = QChar::fromLatin1(char(code));
    return c.isPrint() ? c : QLatin1Char('?');
}

}  // namespace

ModelBandText DescribeModelBand(uint8_t modelCode, uint8_t bandCode)
{
    if (const auto row = FindModelBand(modelCode, bandCode))
        return {QString::number(row->model), rangeText(*row)};
    // A model code of 0xF8, 0xF9 or 0xFC with no row for this band gives empty texts; any other
    // code falls back to the row for model 0xF9, band 0x00.
    if (modelCode == 0xF8 || modelCode == 0xF9 || modelCode == 0xFC)
        return {};
    const auto fallback = FindModelBand(0xF9, 0x00);
    return {QString::number(fallback->model), rangeText(*fallback)};
}

QString SerialNumberText(const QByteArray &info)
{
    QString text = QStringLiteral(" ");
    text += shownCharacter(info, 13);
    text += QLatin1Char(' ');
    for (int i = 17; i <= 24; ++i)
        text += shownCharacter(info, i);
    return text;
}

}  // namespace vq
