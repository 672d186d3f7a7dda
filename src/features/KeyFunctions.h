#pragma once
// The functions of the two programmable side keys (PF1 at 0x11D, PF2 at
// 0x11E): twelve list entries, each with the KeyFunctionCode it stores.

#include "features/FieldTable.h"

namespace vq {

namespace key_functions {

constexpr int PF1Function = 0x11D;
constexpr int PF2Function = 0x11E;

// The twelve entries in list order: None 0xFF, Autodial 0x00, then the
// functions 0x02 to 0x0B (string 1129 + code).
extern const std::span<const ListEntry> kEntries;

// cboKey(0) and cboKey(1): a stored 0x01 selects Autodial (entry 1), 0x0C to
// 0xFE select nothing; a list without selection stores nothing.
extern const ListFieldRow cboKey0;
extern const ListFieldRow cboKey1;

// The list of key k (0 PF1, 1 PF2).
const ListFieldRow &KeyRow(int key);

}  // namespace key_functions

}  // namespace vq
