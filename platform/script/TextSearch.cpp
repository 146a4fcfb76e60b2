#include "platform/script/TextSearch.h"

#include <vector>

namespace vb::script {

namespace {

// Below this length the library's search is quick even at its worst.
constexpr qsizetype shortFindLength = 16;

} // namespace

qsizetype findText(QStringView text, QStringView find, qsizetype from)
{
    if (from < 0 || from > text.size())
        return -1;
    if (find.size() <= shortFindLength)
        return text.indexOf(find, from);
    if (find.size() > text.size() - from)
        return -1;
    // Knuth-Morris-Pratt: border[i] is the length of the longest proper
    // border of find[0..i].
    const qsizetype m = find.size();
    std::vector<qsizetype> border(size_t(m), 0);
    for (qsizetype i = 1, k = 0; i < m; ++i) {
        while (k > 0 && find[i] != find[k])
            k = border[size_t(k - 1)];
        if (find[i] == find[k])
            ++k;
        border[size_t(i)] = k;
    }
    for (qsizetype i = from, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != find[k])
            k = border[size_t(k - 1)];
        if (text[i] == find[k])
            ++k;
        if (k == m)
            return i - m + 1;
    }
    return -1;
}

} // namespace vb::script
