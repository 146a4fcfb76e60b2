#include "editors/RunOutputFeed.h"

#include <algorithm>
#include <utility>

namespace {

bool isRowEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isBlankBreak(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Whether text[at] counts as a row's end: CR, or LF not after a CR (CR LF is
// one end). It depends on the character before only, so counting as the
// text arrives and counting the waiting text agree.
bool endsRow(QChar c, QChar before)
{
    return c == QLatin1Char('\r') || (c == QLatin1Char('\n') && before != QLatin1Char('\r'));
}

QChar lastOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.back();
}

qsizetype lastRowEnd(const QString& text)
{
    qsizetype at = text.size() - 1;
    while (at >= 0 && !isRowEnd(text.at(at)))
        --at;
    return at;
}

} // namespace

void RunOutputFeed::add(QStringView printed)
{
    const qsizetype n = printed.size();
    // Room for the text and its breaks at once, growing as a vector does: a
    // long text appended a row at a time would otherwise be moved once per row.
    const qsizetype needed = pending_.size() + n + n / longestRow + 1;
    if (needed > pending_.capacity())
        pending_.reserve(std::max(needed, 2 * pending_.capacity()));
    qsizetype from = 0;
    while (from < n) {
        if (isRowEnd(printed.at(from))) {
            if (endsRow(printed.at(from), lastOf(pending_)))
                ++rows_;
            pending_ += printed.at(from++);
            column_ = 0;
            continue;
        }
        if (column_ >= longestRow)
            breakLongRow();
        qsizetype to = from;
        const qsizetype room = longestRow - column_;
        while (to < n && to - from < room && !isRowEnd(printed.at(to)))
            ++to;
        pending_.append(printed.constData() + from, to - from);
        column_ += to - from;
        from = to;
    }
}

void RunOutputFeed::breakLongRow()
{
    // The row's characters still waiting here (its start may be in the pane already).
    const qsizetype rowStart = pending_.size() - column_;
    qsizetype at = pending_.size() - 1;
    const qsizetype earliest = std::max<qsizetype>(0, rowStart + longestRow / 2);
    while (at >= earliest && !isBlankBreak(pending_.at(at)))
        --at;
    if (at >= earliest) {
        pending_.insert(at + 1, QLatin1Char('\n'));
        if (at + 1 < statementStart_)
            ++statementStart_;
        column_ = pending_.size() - (at + 2);
    } else {
        pending_ += QLatin1Char('\n');
        column_ = 0;
    }
    ++rows_;
}

void RunOutputFeed::clear()
{
    pending_.clear();
    rows_ = 0;
    column_ = 0;
    paneColumn_ = 0;
    statementStart_ = 0;
}

void RunOutputFeed::dropUnfinishedStatement()
{
    pending_.truncate(statementStart_);
    rows_ = 0;
    for (qsizetype i = 0; i < pending_.size(); ++i)
        if (endsRow(pending_.at(i), i > 0 ? pending_.at(i - 1) : QChar()))
            ++rows_;
    const qsizetype lastEnd = lastRowEnd(pending_);
    column_ = lastEnd >= 0 ? pending_.size() - lastEnd - 1 : paneColumn_ + pending_.size();
}

void RunOutputFeed::countShown(const QString& slice)
{
    const qsizetype lastEnd = lastRowEnd(slice);
    paneColumn_ = lastEnd >= 0 ? slice.size() - lastEnd - 1 : paneColumn_ + slice.size();
    statementStart_ = std::max<qsizetype>(0, statementStart_ - slice.size());
}

QString RunOutputFeed::takeSlice()
{
    if (!backlogged()) {
        rows_ = 0;
        QString all = std::exchange(pending_, QString());
        countShown(all);
        return all;
    }
    qsizetype rows = 0;
    qsizetype cut = 0;
    const qsizetype limit = std::min(pending_.size(), sliceCharacters);
    for (qsizetype i = 0; i < limit && rows < sliceRows; ++i) {
        if (endsRow(pending_.at(i), i > 0 ? pending_.at(i - 1) : QChar())) {
            ++rows;
            cut = i + 1;
        }
    }
    // Never between CR and LF.
    if (cut > 0 && pending_.at(cut - 1) == QLatin1Char('\r') && cut < pending_.size()
        && pending_.at(cut) == QLatin1Char('\n'))
        ++cut;
    if (cut == 0)
        cut = limit; // no row ends within a slice (CR is an end: none is split)
    QString slice = pending_.left(cut);
    pending_.remove(0, cut);
    rows_ -= rows;
    countShown(slice);
    return slice;
}
