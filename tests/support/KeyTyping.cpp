/*
 * Delivers keys to a widget as a keyboard would: typeText sends each character of a text, a
 * printable ASCII one through QTest and any other as an unknown key carrying it as text, and
 * pressPasteKeys sends a Ctrl+V press and release.
 */
#include "tests/support/KeyTyping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

void typeText(QWidget* widget, const QString& text)
{
    // A key may end the window it was typed into (Enter accepts the entry).
    const QPointer<QWidget> target(widget);
    for (const char32_t c : text.toUcs4()) {
        if (!target)
            return;
        // Codes 32 to 126 have a QTest key of their own.
        if (c >= 32 && c < 127) {
            QTest::keyClick(target, char(c));
            continue;
        }
        const QString carried = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, carried);
        QApplication::sendEvent(target, &press);
        // The press may have closed the window, so the release goes only to a live one.
        if (!target)
            return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, carried);
        QApplication::sendEvent(target, &release);
    }
}

void pressPasteKeys(QWidget* widget)
{
    const QString synchronousIdle(QChar(0x16));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, synchronousIdle);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, synchronousIdle);
    QApplication::sendEvent(widget, &release);
}
