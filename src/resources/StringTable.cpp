/*
 * Holds the program's texts in two compile-time tables, built by including one data file twice. S
 * entries become Chinese/English pairs stored under the Chinese id; N entries become
 * language-neutral texts. Lookups try the neutral table first by linear scan, then the pair table
 * by binary search, which the static_assert keeps valid. English texts are requested under id +
 * 1000 and served from the pair of the Chinese id.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace vq {
namespace {

struct PairEntry {
    int id;
    const char *chinese;
    const char *english;
};

struct NeutralEntry {
    int id;
    const char *text;
};

// Each pass defines one macro to emit an entry and the other to emit nothing, so every data line
// lands in only one table.
#define S(id, zh, en) {id, zh, en},
#define N(id, text)
constexpr PairEntry kPairs[] = {
#include "resources/StringTableData.inc"
};
#undef S
#undef N

#define S(id, zh, en)
#define N(id, text) {id, text},
constexpr NeutralEntry kNeutral[] = {
#include "resources/StringTableData.inc"
};
#undef S
#undef N

const PairEntry *findPair(int chineseId)
{
    // Binary search on id; an absent id gives nullptr rather than the neighbouring entry.
    const auto it = std::lower_bound(std::begin(kPairs), std::end(kPairs), chineseId,
                                     [](const PairEntry &e, int id) { return e.id < id; });
    return (it != std::end(kPairs) && it->id == chineseId) ? it : nullptr;
}

const NeutralEntry *findNeutral(int id)
{
    for (const NeutralEntry &e : kNeutral)
        if (e.id == id)
            return &e;
    return nullptr;
}

// The table is kept in id order so that lookups can bisect.
constexpr bool pairsSorted()
{
    for (size_t i = 1; i < std::size(kPairs); ++i)
        if (kPairs[i - 1].id >= kPairs[i].id)
            return false;
    return true;
}
static_assert(pairsSorted(), "StringTableData.inc must list ids in ascending order");

}  // namespace

QString StringById(int id)
{
    if (const NeutralEntry *n = findNeutral(id))
        return QString::fromUtf8(n->text);
    // E.g. 2045 looks up pair 1045 and returns its English text, while 1045 returns the Chinese
    // one.
    if (id >= 2001 && id <= 2999) {
        if (const PairEntry *p = findPair(id - 1000))
            return QString::fromUtf8(p->english);
    } else if (const PairEntry *p = findPair(id)) {
        return QString::fromUtf8(p->chinese);
    }
    return QString();
}

bool HasStringId(int id)
{
    if (findNeutral(id))
        return true;
    // Any id from 2001 upward is checked as an English id against its Chinese pair.
    return findPair(id >= 2001 ? id - 1000 : id) != nullptr;
}

QString LoadLangString(int id, bool chinese)
{
    if (findNeutral(id))
        return StringById(id);
    // E.g. LoadLangString(1045, false) asks for 2045, the English text of pair 1045.
    return StringById(chinese ? id : id + 1000);
}

}  // namespace vq
