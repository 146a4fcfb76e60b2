#include "platform/script/TextSearch.h"

#include "platform/script/ScriptBudget.h"

#include <algorithm>
#include <vector>

namespace vb::script {

namespace {

// Below this length the library's search is quick even at its worst.
constexpr qsizetype shortFindLength = 16;
// Characters looked at between two reports of the work: the engine's checks
// come inside a search of a long text, not only after it.
constexpr qsizetype searchBlock = qsizetype(1) << 14;
// Entries of the table of borders made between two reports, each charged as
// the characters that would fill its memory: on some machines the first
// touch of new memory, not the comparisons, is most of the table's cost.
constexpr qsizetype borderCharsEach = qsizetype(sizeof(qsizetype) / sizeof(QChar));
constexpr qsizetype borderBlock = searchBlock / borderCharsEach;

void chargeSearchBlock()
{
    chargeScriptWork(searchBlock >> scriptTextWorkShift);
}

} // namespace

qsizetype findText(QStringView text, QStringView find, qsizetype from)
{
    if (from < 0 || from > text.size())
        return -1;
    const qsizetype m = find.size();
    if (m > text.size() - from)
        return -1;
    if (m <= shortFindLength) {
        // Block by block, each reaching into the next by the length of find
        // less one, so that a match across their border is found.
        for (qsizetype start = from;; start += searchBlock) {
            const qsizetype end = std::min(text.size(), start + searchBlock + m - 1);
            const qsizetype at = text.first(end).indexOf(find, start);
            if (at >= 0 || end == text.size())
                return at;
            chargeSearchBlock();
        }
    }
    // Knuth-Morris-Pratt: border[i] is the length of the longest proper
    // border of find[0..i]. Its memory is touched as it grows, between the
    // reports, not all at once.
    std::vector<qsizetype> border;
    border.reserve(size_t(m));
    border.push_back(0);
    for (qsizetype i = 1, k = 0; i < m; ++i) {
        while (k > 0 && find[i] != find[k])
            k = border[size_t(k - 1)];
        if (find[i] == find[k])
            ++k;
        border.push_back(k);
        if (i % borderBlock == 0)
            chargeSearchBlock();
    }
    for (qsizetype i = from, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != find[k])
            k = border[size_t(k - 1)];
        if (text[i] == find[k])
            ++k;
        if (k == m)
            return i - m + 1;
        if ((i - from) % searchBlock == searchBlock - 1)
            chargeSearchBlock();
    }
    return -1;
}

} // namespace vb::script
