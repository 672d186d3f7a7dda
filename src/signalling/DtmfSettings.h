#pragma once
// The DTMF settings of the image: where each field lies and the texts its
// codes stand for, read the same way by the DTMF editor and the printed
// report (each adds the rules of its own for values it does not write).

#include <cstdint>
#include <QString>

namespace vq {

class RadioImage;

namespace dtmf {
constexpr int SpeedCode = 0x110;           // 0 to 3: 6, 8, 10, 15 digits per second
constexpr int FirstDigitTimeCode = 0x111;  // 0 to 3: 0, 100, 500, 1000 ms
constexpr int FirstDigitDelay = 0x112;     // units of 10 ms
constexpr int StarHashToneCode = 0x113;    // as the first digit time
constexpr int DCodeAssign = 0x114;         // 0 D code, n a pause of n seconds
constexpr int SideTone = 0x115;            // 0 off
constexpr int GroupCode = 0x116;           // 0 off, else the character of the code
constexpr int AutoResetTimer = 0x117;      // seconds, 0 off
constexpr int CallAlert = 0x118;           // 0 normal, 1 continuous, 2 off
constexpr int Transpond = 0x119;           // 0 off, 1 alert, 2 ID code
constexpr int ClearToTranspond = 0x11A;    // 0 off
constexpr int IDCode = 0x120;              // up to 10 ASCII digits
constexpr int StunCode = 0x1F0;            // up to 10 characters, 0xFF after them
constexpr int StunType = 0x1FA;            // 0 TX inhibit, 1 TX/RX inhibit
constexpr int AutodialMemory = 0x200;      // eight entries of 16 bytes
constexpr int kCodeLength = 10;
constexpr int kAutodialEntries = 8;
constexpr int kAutodialEntrySize = 16;
}  // namespace dtmf

// The entry of a speed code 0 to 3 ("6", "8", "10", "15"); empty for any
// other code.
QString DtmfSpeedText(int code);
// The entry of a first-digit-time or * and # tone code 0 to 3 ("0", "100",
// "500", "1000"); empty for any other code.
QString DtmfTimeText(int code);

// String ids of the call-alert and transpond codes 0 to 2; 0 for any other
// code.
int CallAlertTextId(int code);
int TranspondTextId(int code);

// The D code text, string 1175 ("D 码" / "D Code").
constexpr int kDCodeTextId = 1175;

// "TX Inhibit" for 0, "TX/RX Inhibit" otherwise (the same in both languages).
QString StunTypeText(int code);

// The ID code: the bytes from 0x120 on while they are ASCII digits, at most 10.
QString DtmfIDCodeText(const RadioImage &image);
// The stun code: the bytes from 0x1F0 on up to the first 0xFF, at most 10,
// each as its character.
QString StunCodeText(const RadioImage &image);

// The code fields refuse a too short code: the ID code needs 3 characters or
// more, the stun code none (no stun code) or 3 or more.
bool IsIDCodeAccepted(const QString &text);
bool IsStunCodeAccepted(const QString &text);
// A code into its ten bytes at 0x120 or 0x1F0: one byte per character from
// the first on, 0xFF in the rest; never more than ten bytes.
void StoreDtmfCode(RadioImage &image, int address, const QString &text);

// Autodial entry k (1 to 8).
int AutodialEntryAddress(int k);
// An entry whose first byte is 0xFF is empty.
bool IsAutodialEntryEmpty(const RadioImage &image, int k);
// The entry's 16 bytes as characters with every blank left out; empty for an
// empty entry.
QString AutodialEntryText(const RadioImage &image, int k);
// Stores autodial entry k from a text: empty writes 16 bytes 0xFF; otherwise
// the text's characters (its first 16 with a byte of their own) padded with
// blanks to 16 bytes.
void StoreAutodialEntry(RadioImage &image, int k, const QString &text);

}  // namespace vq
