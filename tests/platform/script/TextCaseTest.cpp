#include "platform/script/TextCase.h"
#include "ScriptTestSupport.h"

#include <QStringList>

namespace TEST_FILE {

using namespace scripttest;
using vb::script::convertedCase;
using vb::script::TextCase;

namespace {

const QChar High(0xD801); // the first half of U+10428, whose capital is U+10400
const QChar Low(0xDC28);

// Qt's conversion of the text as a whole: what each piece's must add up to.
QString wholeConverted(const QString& text, TextCase which)
{
    const QString& whole = text;
    return which == TextCase::Upper ? whole.toUpper() : whole.toLower();
}

QString codes(const QString& text)
{
    QStringList units;
    for (QChar c : text)
        units << QString::number(c.unicode(), 16);
    return units.join(QLatin1Char(' '));
}

} // namespace

// The program of the report: a lone first half after a small letter, at the
// 42nd place, is the replacement character in capitals, as the whole text's
// conversion gives it.
TEST(TextCaseTest, ALoneHalfAfterAChangedLetterIsReplacedWhereverItFalls)
{
    vb::ScriptControl engine;
    execute(engine, { "H = Left(\"\xF0\x90\x90\xA8\", 1)", "T = \"a\" & String(40, \"B\") & H & \"B\"" });
    EXPECT_EQ(describe(engine.Eval(QStringLiteral("Asc(Mid(UCase(T), 42, 1))"))), QStringLiteral("n:65533"));
}

// Lone and paired halves at every place around the edge of the pieces a long
// text is converted in, with the first changing letter before them, after
// them or nowhere, and with the text ending in first halves.
TEST(TextCaseTest, SurrogatesGiveTheWholeTextsResultAtEveryPlace)
{
    const struct {
        const char* what;
        QString units;
    } halves[] = {
        { "lone first half", QString(High) },
        { "lone second half", QString(Low) },
        { "pair", QString(High) + Low },
        { "two first halves", QString(High) + High },
        { "second half then pair", QString(Low) + High + Low },
        { "pair then lone first half", QString(High) + Low + High },
    };
    const struct {
        const char* what;
        QString before; // the text up to the place
        QString after;
    } settings[] = {
        { "changed letter before", QStringLiteral("a"), QStringLiteral("Bb") },
        { "changed letter after", QStringLiteral("B"), QStringLiteral("Bb") },
        { "nothing changes", QStringLiteral("B"), QStringLiteral("B1") },
        { "growing letter before", QStringLiteral("\u00DF"), QStringLiteral("B") },
        { "text ends in first halves", QStringLiteral("a"), QString(High) + High },
        { "small letters about", QStringLiteral("A"), QStringLiteral("\u00C9a") },
    };
    for (const auto& h : halves) {
        for (const auto& s : settings) {
            for (qsizetype place = 1; place <= 70; ++place) {
                const QString fill = s.before.at(0) == QLatin1Char('A') ? QStringLiteral("a") : QStringLiteral("B");
                const QString text = s.before + fill.repeated(place - 1) + h.units + s.after;
                for (TextCase which : { TextCase::Upper, TextCase::Lower }) {
                    const QString expected = wholeConverted(text, which);
                    EXPECT_EQ(codes(convertedCase(text, which)), codes(expected))
                        << h.what << ", " << s.what << ", at " << place
                        << (which == TextCase::Upper ? " in capitals" : " in small letters");
                }
            }
        }
    }
}

} // namespace TEST_FILE
