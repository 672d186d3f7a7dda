#pragma once
// Runs printouts into the recording sink and reads what they printed as
// lines of text, so that a test compares a page with a table.

#include <QDateTime>
#include <QStringList>

#include "channels/ChannelRecord.h"
#include "features/EmbeddedMessage.h"
#include "features/OptionalFeatureFields.h"
#include "features/PttIdSettings.h"
#include "features/ScanSettings.h"
#include "print/RecordingSink.h"
#include "print/ReportSection.h"
#include "shell/DefaultImage.h"
#include "shell/RadioImage.h"
#include "signalling/DtmfSettings.h"
#include "signalling/QuorlinkSettings.h"

namespace vqtest {

// A fixed clock for the date line.
inline QDateTime FixedNow()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
}

// A new document's image for a VHF 6153.
inline vq::RadioImage NewDocumentImage()
{
    vq::RadioImage image;
    image[vq::addr::ModelCode] = 0xF8;
    image[vq::addr::BandCode] = 0x01;
    vq::InitAllFrameData(image);
    return image;
}

// An image whose every field gives the longest text its reading can give,
// in wide characters: all sixteen channels with the longest words, tones and
// frequencies; codes, autodial entries and the message full of "@" (the
// widest single-byte character); the largest numbers.
inline vq::RadioImage LongestTextsImage()
{
    using namespace vq;
    RadioImage image = NewDocumentImage();
    const auto fill = [&image](int address, int count, char byte) {
        image.setBytes(address, QByteArray(count, byte));
    };
    // Channels: 888.88888 MHz both ways, QT 5734.3 and DQT D777I, compander,
    // Quorlink, busy lockout "Option Signalling", SP unmute "QT/DQT or
    // Opt.Sig.", wide, high, beat shift, PTT ID "Fleet List 8", autodial 8.
    for (int c = 1; c <= kChannelCount; ++c)
        image.setBytes(ChannelAddress(c), QByteArray::fromHex("8888888888888888FFDFFFA15DFF09FF"));
    fill(addr::ScanAddBits, 2, char(0xFF));
    fill(addr::TestChannelTable, 128, char(0x88));
    image[optional_features::PTTIDType] = optional_features::kPttTypeQuorlink;
    image[optional_features::PTTIDMode] = optional_features::kPttModeBoth;
    fill(ptt_id::BOTCode, 2 * ptt_id::kCodeLength, '@');
    image[scan_settings::ScanPriorityMode] = scan_settings::kPriorityFixed;
    image[scan_settings::ScanPriorityChannel] = kChannelCount;
    fill(scan_settings::ScanDropoutDelayTime, 4, char(0xFE));  // both times 65278
    // DTMF: speed 10, 1000 ms, 2550 ms, 1000 ms, a pause of 254 s, side tone,
    // group code "@", reset after 255 s, continuous alert, transpond with the
    // ID code, clear to transpond.
    image.setBytes(dtmf::SpeedCode, QByteArray::fromHex("0203FF03FE01") + '@' + QByteArray::fromHex("FF010201"));
    fill(dtmf::IDCode, dtmf::kCodeLength, '8');
    fill(dtmf::StunCode, dtmf::kCodeLength, '@');
    image[dtmf::StunType] = 1;
    fill(dtmf::AutodialMemory, dtmf::kAutodialEntries * dtmf::kAutodialEntrySize, '@');
    // Quorlink: fleet 353, ID 66277, delay and timer 65278, 2400 bps, side
    // tone; each fleet-list entry fleet 353 and ID 66277.
    image.setBytes(quorlink::OwnFleet, QByteArray::fromHex("FEFEFEFEFE01FEFE01"));
    fill(quorlink::FleetListFirst, 12, char(0xFE));
    fill(quorlink::FleetListSecond, 12, char(0xFE));
    fill(embedded_message::Line1, embedded_message::kLineLength, '@');
    fill(embedded_message::Line2, embedded_message::kLineLength, 'W');
    return image;
}

// A long path for the file name, with blanks.
inline QString LongFileName()
{
    return QStringLiteral("/home/radio shop/Customer programming files/North district repeater sites/"
                          "Backup copies of 2024/VQ-731 handheld 7457 UHF working copy.dat");
}

inline vq::ReportSelection Only(std::initializer_list<int> sections)
{
    vq::ReportSelection ticked{};
    for (int s : sections)
        ticked[size_t(s)] = true;
    return ticked;
}

struct Recorded {
    vq::RecordingSink sink;
    bool ok = false;
};

inline void Record(Recorded &out, const vq::RadioImage &image, bool chinese, const vq::ReportSelection &ticked,
                   const QString &fileName = QStringLiteral("VQ-731.dat"))
{
    out.ok = vq::PrintReport(out.sink, image, fileName, chinese, ticked, FixedNow);
}

// The texts placed by the grid from row minRow on, as "page column,row text"
// (page left out when it is 1), in the order printed.
inline QStringList Cells(const vq::RecordingSink &sink, int minRow = 11)
{
    QStringList out;
    for (const vq::RecordedText &t : sink.texts) {
        if (t.column < 0 || t.row < minRow)
            continue;
        const QString where = QStringLiteral("%1,%2 ").arg(t.column).arg(t.row);
        out << (t.page == 1 ? QString() : QStringLiteral("p%1 ").arg(t.page)) + where + t.text;
    }
    return out;
}

}  // namespace vqtest
