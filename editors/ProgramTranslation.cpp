#include "editors/ProgramTranslation.h"

#include <QStringList>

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

bool hasOperator(const QString& text)
{
    for (QChar c : text)
        if (QStringLiteral("*/+-=").contains(c))
            return true;
    return false;
}

QString widenPlus(QString text)
{
    return text.replace(QLatin1Char('+'), QStringLiteral(" + 0 +"));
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
    QString result = trimBlanks(line);
    const qsizetype length = result.size();
    const qsizetype blank = position(result, QLatin1Char(' '));
    // Drops "PRINT" when the line has an operator, then keeps as many
    // characters as followed the first blank.
    if (hasOperator(result))
        result = result.mid(5);
    result = lastCharacters(result, length - blank);
    return QStringLiteral("SHOW ") + widenPlus(result);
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

QString ConvertProgram(const QString& text)
{
    if (text.contains(QStringLiteral("Main()")))
        return text;
    QStringList lines = trimBlanks(text).split(crLf);
    for (QString& line : lines) {
        QString l = trimBlanks(line);
        if (l.contains(QStringLiteral("START")))
            line = QStringLiteral("Sub Main()");
        if (l.contains(QStringLiteral("FINISH")))
            line = QStringLiteral("End Sub");
        if (l.contains(QStringLiteral("INPUT")))
            line = l = ConvertInput(l);
        if (l.contains(QStringLiteral("PRINT")))
            line = l = ConvertPrint(l);
        if (l.contains(QStringLiteral("LET")))
            line = l = ConvertLet(l);
        line += crLf;
    }
    return lines.join(QLatin1Char(' '));
}
