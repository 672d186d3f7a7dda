#pragma once
// The fields of the optional-features window (0x12C-0x13F) and of its PTT ID
// frame (0x132-0x133) as rows of FieldTable.h, with the label and caption
// ids the window and the report show them under.

#include "features/FieldTable.h"

namespace vq {

namespace optional_features {

// Radio addresses.
constexpr int ScramblerActivation = 0x12C;
constexpr int ScramblerBackup = 0x12D;
constexpr int VoiceAnnunciation = 0x12F;
constexpr int TOTTime = 0x130;
constexpr int TOTPreAlert = 0x131;
constexpr int PTTIDMode = 0x132;
constexpr int PTTIDType = 0x133;
constexpr int SquelchLevel = 0x134;
constexpr int BatterySave = 0x135;
constexpr int BeepEnable = 0x136;
constexpr int VOXCancelOperation = 0x137;
constexpr int VOXInhibitOnReceive = 0x138;
constexpr int VOXFunction = 0x139;
constexpr int VOXGainLevel = 0x13A;
constexpr int VOXDelayTime = 0x13B;
constexpr int VOXProceedTone = 0x13C;
constexpr int MicSensitivity = 0x13D;
constexpr int CloneMode = 0x13E;

// The Off text (string 1085).
constexpr int OffTextId = 1085;

// Stepped entry fields: the time-out timer (seconds in steps of 15), its
// pre-alert (Off or 1-10 s), the squelch level (0-9) and the VOX gain level
// (Off or 1-10).
extern const SteppedFieldRow txtTOT;
extern const SteppedFieldRow txtTOTPreAlert;
extern const SteppedFieldRow txtSQLevel;
extern const SteppedFieldRow txtVOXGainLevel;

// List fields.
extern const ListFieldRow cboMICSens;       // Normal 0, High 1
extern const ListFieldRow cboVoiceAnnu;     // Off 0, English 2, Chinese 1
extern const ListFieldRow cboVOXDelayTime;  // "0.3" ... "3" s, codes 0-5
extern const ListFieldRow cboPTTIDType;     // DTMF 0, Quorlink 1
extern const ListFieldRow cboPTTID;         // BOT 0, EOT 1, Both 2

// Check fields.
extern const CheckFieldRow chkBattSave;
extern const CheckFieldRow chkBeep;
extern const CheckFieldRow chkScramblerAct;
extern const CheckFieldRow chkScramblerBackup;
extern const CheckFieldRow chkVOXFunc;
extern const CheckFieldRow chkCancel;
extern const CheckFieldRow chkVOXProceedTone;
extern const CheckFieldRow chkVOXInhibit;
extern const CheckFieldRow chkCloneMode;

// Entries of the PTT ID type and mode lists by code.
constexpr int kPttTypeDtmf = 0;
constexpr int kPttTypeQuorlink = 1;
constexpr int kPttModeBot = 0;
constexpr int kPttModeEot = 1;
constexpr int kPttModeBoth = 2;

}  // namespace optional_features

}  // namespace vq
