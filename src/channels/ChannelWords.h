#pragma once
// The string ids of the words a channel is shown in (Chinese id; the English
// text is id + 1000; ids from 1900 are the same in both languages).

namespace vq {

namespace sid {
constexpr int None = 1077;
constexpr int Carrier = 1079;
constexpr int CarrierPlusOptSig = 1080;
constexpr int CarrierOrOptSig = 1081;
constexpr int ToneTimesOptSig = 1082;
constexpr int ToneOrOptSig = 1083;
constexpr int OptionSignalling = 1084;
constexpr int Off = 1085;
constexpr int Wide = 1086;
constexpr int Narrow = 1087;
constexpr int Yes = 1088;
constexpr int On = 1089;
constexpr int High = 1090;
constexpr int Low = 1091;
constexpr int No = 1092;
constexpr int FleetList = 1177;
constexpr int Own = 1253;
constexpr int QtDqt = 1900;
constexpr int Dtmf = 1901;
constexpr int Quorlink = 1902;
}  // namespace sid

}  // namespace vq
