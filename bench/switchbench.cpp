// Times a switch of the source in the main window: the pick of another entry
// in the source list, the events it posts, and a repaint of the whole window,
// on whatever platform QT_QPA_PLATFORM names (bench/switch.sh: offscreen).
//
// Usage: switchbench [--switches M] [--expanded] [--advanced] FILE.bin...
// Loads the files as entries, walks through them M times in turn and prints
// the median time of one switch in milliseconds.
//
// It uses only the window's public face (loadfile, the source list and the
// actions found by their shortcuts), so the same source builds in any tree
// that has the window library; bench/switch.sh relies on that.
#include "velquin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QAction *actionwithshortcut(const velquin &window, const char *shortcut)
{
    const QKeySequence sequence(QString::fromLatin1(shortcut));
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->shortcut() == sequence)
            return action;
    }
    return nullptr;
}

int usage()
{
    std::fputs("usage: switchbench [--switches M] [--expanded] [--advanced] FILE.bin...\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    int switches = 200;
    bool expanded = false;
    bool advanced = false;
    QStringList files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--switches") && i + 1 < arguments.size())
            switches = arguments.at(++i).toInt();
        else if (argument == QLatin1String("--expanded"))
            expanded = true;
        else if (argument == QLatin1String("--advanced"))
            advanced = true;
        else if (argument.startsWith(QLatin1String("--")))
            return usage();
        else
            files.append(argument);
    }
    if (files.size() < 2 || switches < 1)
        return usage();

    velquin window(nullptr, {QStringLiteral("Velquin")});
    QAction *expandaction = actionwithshortcut(window, "F4");
    QAction *advancedaction = actionwithshortcut(window, "F8");
    auto *sources = window.findChild<QComboBox *>();
    if (!expandaction || !advancedaction || !sources) {
        std::fputs("switchbench: the window lacks the source list or its actions\n", stderr);
        return 1;
    }
    expandaction->setChecked(expanded);
    advancedaction->setChecked(advanced);
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();

    for (const QString &file : std::as_const(files)) {
        if (!window.loadfile(file)) {
            std::fprintf(stderr, "switchbench: %s cannot be loaded\n", qPrintable(file));
            return 1;
        }
    }
    QCoreApplication::processEvents();
    window.repaint();

    const int count = sources->count();
    const auto one = [&](int index) {
        QElapsedTimer timer;
        timer.start();
        sources->setCurrentIndex(index);
        QCoreApplication::processEvents();
        window.repaint();
        return timer.nsecsElapsed();
    };
    // One round first, so that every entry has been shown once (fonts and
    // glyphs cached) before anything is timed.
    for (int index = 0; index < count; ++index)
        one(index);

    std::vector<qint64> times;
    times.reserve(size_t(switches));
    for (int n = 0; n < switches; ++n)
        times.push_back(one(n % count));
    std::sort(times.begin(), times.end());
    const qint64 median = times.at(times.size() / 2);
    QTextStream(stdout) << QString::number(double(median) / 1e6, 'f', 3) << Qt::endl;
    return 0;
}
