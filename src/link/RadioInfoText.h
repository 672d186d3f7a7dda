#pragma once
// The texts of the radio information window.

#include <QByteArray>
#include <QString>

namespace vq {

struct ModelBandText {
    QString model;  // "6153"
    QString range;  // "VHF: 136-174 MHz(M)"
};

// From the document's model and band codes. A band the table does not list
// for a known model code gives two empty texts; an unknown model code reads
// as the 6157 K.
ModelBandText DescribeModelBand(uint8_t modelCode, uint8_t bandCode);

// A blank, the character of element 13, a blank, the characters of elements
// 17 to 24 of the radio's information answer. Bytes that are no printable
// character show as "?".
QString SerialNumberText(const QByteArray &radioInfoBytes);

}  // namespace vq
