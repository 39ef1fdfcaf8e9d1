/*
 * Shows the findings for one EDID as rows and reports the bytes of the row the user picks.
 * setfindings() keeps its own copy of the entry's name, bytes and findings, and fill() rebuilds
 * the summary and the rows from that copy. retranslate() can therefore refill the dialog without
 * new data. Each row carries its offset and length as item data, which the selection handlers pass
 * on through lightbytes.
 */
#include "checkdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Where a row keeps its finding's bytes.
constexpr int offsetrole = Qt::UserRole;
constexpr int lengthrole = Qt::UserRole + 1;
constexpr int shownbytes = 8; // beyond these a row's hex text ends in "…"
} // namespace

checkdialog::checkdialog(QWidget *parent)
    : QDialog(parent)
{
    summary = new QLabel;
    summary->setWordWrap(true);

    view = new QTreeWidget;
    view->setColumnCount(4);
    view->setRootIsDecorated(false);
    view->setWordWrap(true); // a long sentence wraps in its column
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->header()->setStretchLastSection(true);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Comes after the call for all columns, which would otherwise overwrite it: the first three
    // fit their contents, the finding's sentence takes the rest.
    view->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    // The keyboard reaches a finding as a click does.
    connect(view, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        // There is no current item when the tree has lost its rows.
        if (current)
            emit lightbytes(current->data(0, offsetrole).toInt(), current->data(0, lengthrole).toInt());
    });
    // Clicking the row that is already current changes nothing there, so only this signal lights
    // its bytes again. A click on another row emits the same range twice.
    connect(view, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        emit lightbytes(item->data(0, offsetrole).toInt(), item->data(0, lengthrole).toInt());
    });

    closer = new QPushButton;
    closer->setDefault(true);
    connect(closer, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closer);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 320);
    // Sets the texts, so every widget must exist by now; with no bytes stored yet, the summary
    // says that no EDID is chosen.
    retranslate();
}

// The range includes its last byte: offset 8 and length 2 give "8–9". A length of 1 or less gives
// the offset alone.
QString checkdialog::rangetext(int offset, int length)
{
    if (length <= 1)
        return QString::number(offset);
    return QStringLiteral("%1–%2").arg(QString::number(offset), QString::number(offset + length - 1));
}

QString checkdialog::bytetext(const QByteArray &bytes, int offset, int length)
{
    QStringList hex;
    // Stops at the end of the data as well, so a finding that reaches past it shows only the bytes
    // there are, possibly none.
    for (int i = offset; i < offset + qMin(length, shownbytes) && i < bytes.size(); ++i)
        hex << QStringLiteral("%1").arg(static_cast<unsigned char>(bytes.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    QString text = hex.join(QLatin1Char(' '));
    // The mark appears only if a byte follows the eighth: offset 54 and length 18 in 128 bytes
    // show bytes 54 to 61 and then "…".
    if (length > shownbytes && offset + shownbytes < bytes.size())
        text += QStringLiteral(" …");
    return text;
}

void checkdialog::setfindings(const QString &entry, const QByteArray &edid, const QList<finding> &found)
{
    source = entry;
    bytes = edid;
    findings = found;
    fill();
}

void checkdialog::retranslate()
{
    setWindowTitle(tr("Prüfen"));
    view->setHeaderLabels({tr("Stufe"), tr("Bytes"), tr("Werte"), tr("Befund")});
    closer->setText(tr("S&chließen"));
    fill();
}

void checkdialog::fill()
{
    // The sentences themselves are made in the language of the check; a
    // switch of language sets new findings through the window.
    view->clear();
    // Without bytes there are no rows, and the entry's name tells the two cases apart: empty means
    // nothing is chosen, otherwise the named entry has no EDID.
    if (bytes.isEmpty()) {
        summary->setText(source.isEmpty() ? tr("Keine EDID gewählt.") : tr("%1: keine EDID").arg(source));
        return;
    }
    // Both values go in with one arg() call, so a "%2" inside an entry's name stays as it is.
    summary->setText(tr("%1: %2").arg(source, edidcheck::summary(findings)));
    for (const finding &f : std::as_const(findings)) {
        // The view owns the row from here on, and the next clear() deletes it.
        auto *item = new QTreeWidgetItem(view);
        item->setText(0, f.level == finding::error ? tr("Fehler") : tr("Warnung"));
        item->setText(1, rangetext(f.offset, f.length));
        item->setText(2, bytetext(bytes, f.offset, f.length));
        item->setText(3, f.text);
        item->setToolTip(3, f.text);
        // Kept in column 0, where both handlers look whichever column was clicked.
        item->setData(0, offsetrole, f.offset);
        item->setData(0, lengthrole, f.length);
        if (f.level == finding::error)
            item->setForeground(0, QColor(180, 0, 0));
    }
}
