#ifndef EXCEPTION_H
#define EXCEPTION_H

#include <QString>
#include <QWidget>

// The program's message box and its only exception type: constructing it
// shows a modal box at once; the object is then thrown to leave the failed
// operation. The widget itself is never shown.
class exception : public QWidget
{
    Q_OBJECT

public:
    // The code box for a result of the display-access library, with what it
    // concerns (a display's name) as its informative text; centred as the
    // text box when given the window, otherwise over the splash during
    // start-up and over the screen after it.
    explicit exception(unsigned code, const QString &info = QString(), QWidget *window = nullptr);
    // The text box: kind 1 warning, 2 error, any other value a Yes/No question,
    // centred over window (the main window; a velquin* converts implicitly)
    // once it is on screen, before that as the code box.
    exception(const QString &text, const QString &info, int kind, QWidget *window);
    // Throwing copies by value: a fresh widget base, the same answer.
    exception(const exception &other);

    int answer() const;
    static void errortext(unsigned code, QString &text);

private:
    int answervalue = 0;
};

#endif
