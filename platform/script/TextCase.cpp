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

// A surrogate that is not half of a pair.
bool loneSurrogateAt(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate())
        return at + 1 >= text.size() || !text.at(at + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return at == 0 || !text.at(at - 1).isHighSurrogate();
    return false;
}

// Where the high surrogates that end the text begin (the text's size when it
// ends otherwise).
qsizetype trailingHighSurrogates(const QString& text)
{
    qsizetype at = text.size();
    while (at > 0 && text.at(at - 1).isHighSurrogate())
        --at;
    return at;
}

} // namespace

// Qt's conversion of a whole text keeps it as it is up to the first character
// whose case changes; from there on a lone surrogate becomes the replacement
// character, except for the high surrogates that end the text. A piece
// converted alone would apply that rule to itself, so the pieces here hold no
// lone surrogate: each is given the whole text's treatment where it stands.
QString convertedCase(const QString& text, TextCase which)
{
    const qsizetype n = text.size();
    const qsizetype kept = trailingHighSurrogates(text);
    QString out;
    out.reserve(n);
    bool changed = false; // a character before the piece changed its case
    qsizetype uncharged = 0;
    qsizetype from = 0;
    while (from < n) {
        if (loneSurrogateAt(text, from)) {
            if (out.size() >= scriptMaxTextLength)
                raise(ScriptErrorNumber::OutOfMemory);
            out += changed && from < kept ? QChar(QChar::ReplacementCharacter) : text.at(from);
            ++from;
            ++uncharged;
            continue;
        }
        // A surrogate pair is one character: never split it.
        qsizetype to = from;
        while (to < n && to - from < casePiece && !loneSurrogateAt(text, to))
            to += text.at(to).isHighSurrogate() ? 2 : 1;
        const QStringView original = QStringView(text).mid(from, to - from);
        QString piece = original.toString();
        piece = which == TextCase::Upper ? std::move(piece).toUpper() : std::move(piece).toLower();
        if (out.size() + piece.size() > scriptMaxTextLength)
            raise(ScriptErrorNumber::OutOfMemory);
        changed = changed || piece != original;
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
