#include "platform/script/TextCase.h"

#include "platform/script/ScriptBudget.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptValue.h"

#include <algorithm>

namespace vb::script {

namespace {

// Qt converts a growing text in place, moving what follows for every
// character that grows: in pieces this short that costs little, and the
// pieces join in one pass.
constexpr qsizetype casePiece = 32;
// Work is reported after about this many characters, as for other texts.
constexpr qsizetype caseChargeBlock = qsizetype(1) << 15;

} // namespace

QString convertedCase(const QString& text, TextCase which)
{
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    qsizetype uncharged = 0;
    qsizetype from = 0;
    while (from < n) {
        qsizetype to = std::min(from + casePiece, n);
        // A surrogate pair is one character: never split it.
        if (to < n && text.at(to - 1).isHighSurrogate() && text.at(to).isLowSurrogate())
            ++to;
        QString piece(text.constData() + from, to - from);
        piece = which == TextCase::Upper ? std::move(piece).toUpper() : std::move(piece).toLower();
        if (out.size() + piece.size() > scriptMaxTextLength)
            raise(ScriptErrorNumber::OutOfMemory);
        out += piece;
        uncharged += piece.size();
        if (uncharged >= caseChargeBlock) {
            chargeScriptWork(uncharged >> scriptTextWorkShift);
            uncharged = 0;
        }
        from = to;
    }
    return out;
}

} // namespace vb::script
