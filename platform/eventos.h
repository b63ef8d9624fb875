#pragma once
// What the program does, told as short lines that the real-window tests wait
// for instead of waiting a fixed time. The lines go to the logging category
// quorvane.eventos, whose debug messages are off unless QT_LOGGING_RULES turns
// them on ("quorvane.eventos.debug=true"); while it is off nothing is built,
// painted or asked of the X server.
//
// A line is written once what it tells is on the screen: every window's
// pending paint is done and the X server has taken every request made before
// it, so that a screenshot taken after the line shows it.
#include <QLoggingCategory>
#include <QString>

class QWidget;

Q_DECLARE_LOGGING_CATEGORY(lcEventos)

// Writes `linha` once what the windows have drawn so far is on the screen.
// Called through Relata, which builds nothing while the category is off.
void RelataEvento(const QString& linha);

// Writes the line that `linha()` builds; calls nothing while the category is off.
template <class Linha>
void Relata(Linha&& linha) {
    if (lcEventos().isDebugEnabled()) RelataEvento(linha());
}

// A window whose place is still to come (the window manager has yet to tell
// its frame, or to carry out a move) is told open only once it stands there,
// since a test reads its place after that line: AdiaAbertura until then,
// LiberaAbertura once there. Nothing while the category is off.
void AdiaAbertura(QWidget& janela);
void LiberaAbertura(QWidget& janela);

// While the category is on, for the whole program:
//   "janela aberta: <title>" once a window shown is first painted (and its
//   place has come, above), and
//   "janela fechada: <title>" when it hides; a message box says
//   "caixa: <its text>" and "caixa fechada: <the button that closed it>";
//   "ocioso" once the program has taken every input that came before a change
//   of the root window's property _QUORVANE_OCIOSO, finished what that input
//   started, drawn it, and waits for more (a modal window's wait counts).
// Does nothing while the category is off. Needs the application object.
void InstalaRelatoDeEventos();

// Whether the program holds itself still (SIGSTOP) right after writing `linha`:
// when `pedido`, the text of the file that QUORVANE_EVENTOS_PARA names, is a
// regular expression that matches it. A test writes the expression before the
// input that leads to the line, and empties the file while the program stands
// still, so that what the line told stays on the screen however busy the
// machine, even what shows only for a moment. Looked at only while the
// category is on.
bool ParaApos(const QString& linha, const QString& pedido);
