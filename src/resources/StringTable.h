#pragma once
// The program's string table: every translatable text under two ids,
// N (Chinese, 1001-1253) and N + 1000 (English), and the texts 1900-1913
// that are the same in both languages.

#include <QString>

namespace vq {

// Text of Chinese id N (1001-1253) in the chosen language: id N when
// chinese, else id N + 1000. Ids 1900-1913 give their one text.
QString LoadLangString(int id, bool chinese);

// Text stored under exactly this id (1001-1253, 2001-2253, 1900-1913);
// an empty text for an id the table lacks.
QString StringById(int id);

// True when the table holds this id.
bool HasStringId(int id);

}  // namespace vq
