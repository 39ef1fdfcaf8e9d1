#ifndef SPLASH_H
#define SPLASH_H

#include <QObject>

class QLabel;
class QSplashScreen;
class QWidget;

// The start-up splash with its progress text.
class splash : public QObject
{
    Q_OBJECT

public:
    splash();
    ~splash() override;

    void showmessage(const QString &text);
    void finish(QWidget *window);

    QSplashScreen *screen = nullptr; // owned
    QLabel *messagelabel = nullptr;  // owned by screen
};

#endif
