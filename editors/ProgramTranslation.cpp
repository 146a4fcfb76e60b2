#include "editors/ProgramTranslation.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

const QString crLf = QStringLiteral("\r\n");

// Blanks only: tabs and line breaks stay, as the rows depend on them.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// Position counted from 1, 0 when absent.
qsizetype position(const QString& text, QChar c, qsizetype from = 1)
{
    return text.indexOf(c, from - 1) + 1;
}

bool hasOperator(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('+') || c == QLatin1Char('-')
            || c == QLatin1Char('=');
    });
}

// Appends text with every "+" widened to " + 0 +", in one pass: a long row
// is copied as few times as can be.
void appendWidened(QString& out, QStringView text)
{
    const QChar plus = QLatin1Char('+');
    out.reserve(out.size() + text.size() + 5 * text.count(plus));
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype at = text.indexOf(plus, from);
        if (at < 0) {
            out += text.mid(from);
            break;
        }
        out += text.mid(from, at - from);
        out += QStringLiteral(" + 0 +");
        from = at + 1;
    }
}

QString widenPlus(QStringView text)
{
    QString out;
    appendWidened(out, text);
    return out;
}

// The last `count` characters, the whole text when it is shorter.
QString lastCharacters(const QString& text, qsizetype count)
{
    return count >= text.size() ? text : text.right(count);
}

} // namespace

QString ConvertInput(const QString& line)
{
    const qsizetype blank = position(line, QLatin1Char(' '));
    if (blank == 0)
        return line;
    const qsizetype comma = position(line, QLatin1Char(','), blank);
    const qsizetype promptLength = comma - blank - 1;
    if (promptLength < 0)
        return line;
    return line.mid(comma) + QStringLiteral(" = InputBox(\"") + line.mid(blank, promptLength) + QStringLiteral("\")");
}

QString ConvertPrint(const QString& line)
{
    const QString trimmed = trimBlanks(line);
    const qsizetype length = trimmed.size();
    const qsizetype blank = position(trimmed, QLatin1Char(' '));
    // Drops "PRINT" when the line has an operator, then keeps as many
    // characters as followed the first blank.
    QStringView result(trimmed);
    if (hasOperator(result))
        result = result.mid(5);
    const qsizetype kept = length - blank;
    if (kept < result.size())
        result = result.right(kept);
    QString out = QStringLiteral("SHOW ");
    appendWidened(out, result);
    return out;
}

QString ConvertLet(const QString& line)
{
    QString result = trimBlanks(line);
    const QString kept = result;
    const qsizetype length = result.size();
    const qsizetype blank = position(result, QLatin1Char(' '));
    qsizetype equals = 0;
    if (hasOperator(result)) {
        equals = position(result, QLatin1Char('='));
        result = widenPlus(lastCharacters(result, length - equals));
    }
    // The name is taken as standing between "LET " and one blank before "=".
    const qsizetype nameLength = equals - blank - 2;
    if (nameLength < 0)
        return result;
    return kept.mid(4, nameLength) + QStringLiteral(" = ") + result;
}

namespace {

const QString keywordNames[] = { QStringLiteral("START"), QStringLiteral("FINISH"), QStringLiteral("INPUT"),
    QStringLiteral("PRINT"), QStringLiteral("LET") };

// Rows translated between two calls of the progress handler, and characters:
// a long row is scanned and copied a few times over, and on some machines
// each copy into new memory of ten megabytes takes tens of milliseconds.
constexpr int rowsBetweenProgress = 4096;
constexpr qsizetype charactersBetweenProgress = qsizetype(1) << 18;

// One pane line as the rules translate it.
QString translatedLine(const QString& line)
{
    QString translated = line;
    QString l = trimBlanks(line);
    if (l.contains(QStringLiteral("START")))
        translated = QStringLiteral("Sub Main()");
    if (l.contains(QStringLiteral("FINISH")))
        translated = QStringLiteral("End Sub");
    if (l.contains(QStringLiteral("INPUT")))
        translated = l = ConvertInput(l);
    if (l.contains(QStringLiteral("PRINT")))
        translated = l = ConvertPrint(l);
    if (l.contains(QStringLiteral("LET")))
        translated = l = ConvertLet(l);
    return translated;
}

bool holdsKeyword(QStringView line)
{
    return std::any_of(std::begin(keywordNames), std::end(keywordNames),
        [line](const QString& keyword) { return line.contains(keyword); });
}

} // namespace

QString ConvertProgram(const QString& text, const std::function<void(int row)>& progress)
{
    if (text.contains(QStringLiteral("Main()")))
        return text;
    const QString program = trimBlanks(text);
    QString script;
    script.reserve(program.size() + program.size() / 8 + 2);
    qsizetype from = 0;
    qsizetype sinceProgress = 0; // characters
    for (int row = 1;; ++row) {
        const qsizetype end = program.indexOf(crLf, from);
        const QStringView line = QStringView(program).mid(from, (end < 0 ? program.size() : end) - from);
        // A long row is scanned and copied, translated or not: the window answers before it.
        if (progress && line.size() >= charactersBetweenProgress)
            progress(row);
        // Most lines hold no keyword and go across as they are, a long one a
        // quarter of a million characters at a time with the window answering between:
        // the copy touches new memory, slow on some machines.
        if (!holdsKeyword(line)) {
            for (qsizetype at = 0; at < line.size(); at += charactersBetweenProgress) {
                if (at > 0 && progress)
                    progress(row);
                script += line.mid(at, charactersBetweenProgress);
            }
        } else {
            script += translatedLine(line.toString());
        }
        script += crLf;
        sinceProgress += line.size();
        if (end < 0)
            break;
        script += QLatin1Char(' ');
        from = end + crLf.size();
        if (progress && (row % rowsBetweenProgress == 0 || sinceProgress >= charactersBetweenProgress)) {
            progress(row);
            sinceProgress = 0;
        }
    }
    return script;
}
