#pragma once
// A dialog driven from the keyboard, as a user would: each key goes to the
// widget that has the focus, and an unhandled key travels up to the window.
#include <QApplication>
#include <QStringList>
#include <QtTest>

// Shows the window and makes it the active one, so that the focus is in it.
inline bool AbreAtiva(QWidget& janela) {
    janela.show();
    if (!QTest::qWaitForWindowExposed(&janela)) return false;
    QApplication::setActiveWindow(&janela);
    return QTest::qWaitForWindowActive(&janela);
}

// A key by name: "Tab", "Backtab", "Return", "Enter", "Escape", "Space",
// "Left", "Right", "Up", "Down"; "=text" types the text.
inline void Tecla(const QString& tecla) {
    QWidget* alvo = QApplication::focusWidget();
    if (!alvo) alvo = QApplication::activeWindow();
    if (!alvo) return;
    if (tecla.startsWith('=')) {
        QTest::keyClicks(alvo, tecla.mid(1));
        return;
    }
    static const QMap<QString, Qt::Key> teclas = {
        {"Tab", Qt::Key_Tab},       {"Backtab", Qt::Key_Backtab}, {"Return", Qt::Key_Return},
        {"Enter", Qt::Key_Enter},   {"Escape", Qt::Key_Escape},   {"Space", Qt::Key_Space},
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},     {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down}};
    QVERIFY2(teclas.contains(tecla), qPrintable("unknown key " + tecla));
    QTest::keyClick(alvo, teclas.value(tecla), tecla == "Backtab" ? Qt::ShiftModifier : Qt::NoModifier);
}

// Keys in turn; those after the window has closed have nowhere to go.
inline void Teclas(QWidget& janela, const QStringList& script) {
    for (const QString& t : script) {
        if (!janela.isVisible()) return;
        Tecla(t);
    }
}
