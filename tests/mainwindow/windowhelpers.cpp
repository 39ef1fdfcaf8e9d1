/*
 * Turns live widgets, icons and EDID bytes into plain lists, numbers and images that tests can
 * compare. The helpers only read, except sendtargets, which drives the window: it triggers the
 * send action and closes the dialog from a timer. Widgets come either directly or through a
 * windowprobe.
 */
#include "windowhelpers.h"

#include "windowprobe.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

namespace fixture {

QList<int> litbytes(const QTableView *table)
{
    QList<int> lit;
    const QAbstractItemModel *cells = table->model();
    for (int n = 0; n < 256; ++n) {
        // The table holds eight bytes to a row, so byte 20 is looked up at row 2, column 4.
        if (cells->index(n / 8, n % 8).data(Qt::BackgroundRole).value<QBrush>().color() == QColor(Qt::yellow))
            lit.append(n);
    }
    return lit;
}

QStringList tabletexts(const windowprobe &probe)
{
    QStringList out;
    const QAbstractItemModel *model = probe.rawview()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            out.append(model->index(row, column).data().toString());
    return out;
}

int messagetime(const QStatusBar *bar)
{
    // QStatusBar times a message with a child timer.
    const auto *timer = bar->findChild<QTimer *>();
    // A stopped or expired timer keeps its interval, hence the check that it still runs.
    return timer && timer->isActive() ? timer->interval() : -1;
}

QStringList itemtexts(const QComboBox *box, int role)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemData(i, role).toString());
    return texts;
}

QStringList sendtargets(windowprobe &probe)
{
    QStringList targets;
    // Queued before the trigger, because the lambda can fill targets only while trigger() keeps an
    // event loop running for the open dialog.
    QTimer::singleShot(0, &probe.targetdialog(), [&]() {
        targets = itemtexts(probe.targetbox());
        probe.targetclose()->click();
    });
    probe.sendaction()->trigger();
    return targets;
}

QImage iconimage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QString displayname(const QByteArray &bytes)
{
    const edid decoder(reinterpret_cast<const unsigned char *>(bytes.constData()));
    QString name;
    decoder.displayname(name);
    return name;
}

QByteArray padded(const QByteArray &bytes)
{
    QByteArray entry = bytes.left(256);
    entry.append(QByteArray(256 - entry.size(), '\0'));
    return entry;
}

} // namespace fixture
