#pragma once
// What a running program prints, on its way to the run pane. The pane takes
// it a slice at a time, so that showing output costs the window a bounded
// time between two looks at its events, however fast the program prints.
//
// The pane wraps its rows at word boundaries, and laying out a row with no
// blank in it takes time that grows with the square of its length: a row
// longer than longestRow reaches the pane as pieces of at most that length,
// each on a row of its own (broken after a blank in the second half of the
// piece where there is one, so that words stay whole). Every character
// printed reaches the pane, in order.
//
// A statement's output may be taken back until the statement finishes: a run
// stopped inside a printing statement shows everything the statements before
// it printed, and of that one only what the pane has already.

#include <QString>

class RunOutputFeed {
public:
    // A few thousandths of a second for the pane to lay out, even with no blank.
    static constexpr qsizetype longestRow = 2000;
    // One slice: about a hundredth of a second of the pane's work.
    static constexpr qsizetype sliceRows = 2048;
    static constexpr qsizetype sliceCharacters = qsizetype(1) << 18;

    void add(QStringView printed);
    void clear();
    // A statement starts printing: what waits now stays, whatever becomes of it.
    void beginStatement() { statementStart_ = pending_.size(); }
    // Leaves out what the statement begun last added and is still waiting.
    void dropUnfinishedStatement();
    bool isEmpty() const { return pending_.isEmpty(); }
    // More waits than one slice holds: the program prints faster than the
    // pane takes it.
    bool backlogged() const { return rows_ > sliceRows || pending_.size() > sliceCharacters; }
    // The oldest slice, ending at a row's end where it can, taken out.
    QString takeSlice();

private:
    void breakLongRow();
    void countShown(const QString& slice);

    QString pending_;
    qsizetype rows_ = 0; // row ends waiting
    qsizetype column_ = 0; // characters of the last row so far, the pane's included
    qsizetype paneColumn_ = 0; // characters of the pane's last row
    qsizetype statementStart_ = 0; // where the output of the statement begun last starts in pending_
};
