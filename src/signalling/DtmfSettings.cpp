/*
 * Reads and writes the DTMF values in the radio image and gives the texts of their coded settings.
 * The ID and stun codes are read up to kCodeLength bytes, and both are written through
 * StoreDtmfCode. The eight autodial memories are fixed-size, 1-based slots whose unused tail holds
 * blanks, removed again when read, and whose empty state is the erased byte.
 */
#include "signalling/DtmfSettings.h"

#include "features/FieldTable.h"
#include "shell/RadioImage.h"

namespace vq {

QString DtmfSpeedText(int code)
{
    static const char *const texts[] = {"6", "8", "10", "15"};
    // Any code outside 0 to 3 gives an empty text.
    return code >= 0 && code <= 3 ? QLatin1String(texts[code]) : QString();
}

QString DtmfTimeText(int code)
{
    static const char *const texts[] = {"0", "100", "500", "1000"};
    return code >= 0 && code <= 3 ? QLatin1String(texts[code]) : QString();
}

int CallAlertTextId(int code)
{
    switch (code) {
    case 0: return 1120;  // Normal
    case 1: return 1173;  // Continuous
    case 2: return 1085;  // Off
    // An unknown code gives 0, as does TranspondTextId below.
    default: return 0;
    }
}

int TranspondTextId(int code)
{
    switch (code) {
    case 0: return 1085;  // Off
    case 1: return 1174;  // Alert
    case 2: return 1164;  // ID Code
    default: return 0;
    }
}

QString StunTypeText(int code)
{
    return code == 0 ? QStringLiteral("TX Inhibit") : QStringLiteral("TX/RX Inhibit");
}

QString DtmfIDCodeText(const RadioImage &image)
{
    QString text;
    for (int k = 0; k < dtmf::kCodeLength; ++k) {
        const uint8_t b = image.at(dtmf::IDCode + k);
        // Reading stops at the first byte that is not a digit, so the erased byte ends the code.
        if (b < '0' || b > '9')
            break;
        text.append(QLatin1Char(char(b)));
    }
    return text;
}

QString StunCodeText(const RadioImage &image)
{
    QByteArray bytes;
    for (int k = 0; k < dtmf::kCodeLength; ++k) {
        const uint8_t b = image.at(dtmf::StunCode + k);
        // Only the erased byte ends the stun code; any other byte is kept as a Latin-1 character.
        if (b == kErased)
            break;
        bytes.append(char(b));
    }
    return QString::fromLatin1(bytes);
}

bool IsIDCodeAccepted(const QString &text)
{
    return text.size() >= 3;
}

bool IsStunCodeAccepted(const QString &text)
{
    // An empty stun code is accepted, unlike an empty ID code.
    return text.isEmpty() || text.size() >= 3;
}

void StoreDtmfCode(RadioImage &image, int address, const QString &text)
{
    StoreSingleByteText(image, address, dtmf::kCodeLength, text);
}

int AutodialEntryAddress(int k)
{
    // Memories count from 1: memory 1 starts at AutodialMemory, and memory 3 starts two entry
    // sizes further on.
    return dtmf::AutodialMemory + dtmf::kAutodialEntrySize * (k - 1);
}

bool IsAutodialEntryEmpty(const RadioImage &image, int k)
{
    // Only the first byte is looked at.
    return image.at(AutodialEntryAddress(k)) == kErased;
}

QString AutodialEntryText(const RadioImage &image, int k)
{
    if (IsAutodialEntryEmpty(image, k))
        return QString();
    QByteArray bytes = image.bytes(AutodialEntryAddress(k), dtmf::kAutodialEntrySize);
    bytes.replace(" ", "");
    return QString::fromLatin1(bytes);
}

void StoreAutodialEntry(RadioImage &image, int k, const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        // Characters beyond the entry size are dropped, as is any character at or above kErased.
        if (bytes.size() == dtmf::kAutodialEntrySize)
            break;
        if (c.unicode() < kErased)
            bytes.append(char(c.unicode()));
    }
    if (bytes.isEmpty())
        bytes.fill(char(kErased), dtmf::kAutodialEntrySize);
    else
        bytes = bytes.leftJustified(dtmf::kAutodialEntrySize, ' ');
    image.setBytes(AutodialEntryAddress(k), bytes);
}

}  // namespace vq
