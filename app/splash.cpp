/*
 * Puts up the start-up picture with logo, title and a progress line laid over it. The constructor
 * builds and shows everything, showmessage swaps the progress text and paints it at once, and
 * finish closes the picture.
 */
#include "splash.h"

#include "imageresources.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSplashScreen>

splash::splash()
{
    registerimages();
    screen = new QSplashScreen(QPixmap(imagefile(QStringLiteral("splash.png"))));

    auto *titlelabel = new QLabel(screen);
    titlelabel->setText(QStringLiteral(
        "<b><font color=#7A7A7A><font size=8>Velquin Writer</font></b><br>"
        "<font color=#7A7A7A><font size=5>Version 3.03</font>"));

    auto *logolabel = new QLabel(screen);
    logolabel->setPixmap(QPixmap(imagefile(QStringLiteral("splashlogo.png"))));

    messagelabel = new QLabel(screen);
    messagelabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Logo in the top left corner; the progress text just above the title at
    // the bottom, indented.
    auto *logocolumn = new QVBoxLayout;
    logocolumn->addWidget(logolabel);
    logocolumn->addStretch();

    auto *messagerow = new QHBoxLayout;
    messagerow->addSpacing(55);
    messagerow->addWidget(messagelabel);

    auto *textcolumn = new QVBoxLayout;
    textcolumn->addStretch();
    textcolumn->addLayout(messagerow);
    textcolumn->addSpacing(10);
    textcolumn->addWidget(titlelabel);

    // Constructed on the screen, this layout becomes the screen's own and positions the labels
    // over the picture.
    auto *layout = new QHBoxLayout(screen);
    layout->addLayout(logocolumn);
    layout->addLayout(textcolumn);

    screen->show();
}

splash::~splash()
{
    // The labels and layouts are the screen's children and go with it.
    delete screen;
}

void splash::showmessage(const QString &text)
{
    messagelabel->clear();
    // The text is placed inside rich text, so a "<" or "&" in it counts as markup.
    messagelabel->setText(QStringLiteral("<font color=#7A7A7A>%1</font>").arg(text));
    // The event loop does not run during start-up: paint now.
    screen->repaint();
}

void splash::finish(QWidget *window)
{
    // Waits until the window is displayed, then closes the splash; the destructor still deletes
    // it.
    screen->finish(window);
}
