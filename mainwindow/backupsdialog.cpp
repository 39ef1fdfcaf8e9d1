/*
 * Lets the user pick one backup and records what to do with it, without touching the file's
 * contents beyond what the list shows. The constructor loads the list, builds the table on it and
 * selects the first row; updatebuttons() then follows the selection. choose() stores the kind and
 * the path and accepts, after which the caller reads chosen() and chosenpath(). Closing the dialog
 * any other way leaves the choice at none.
 */
#include "backupsdialog.h"

#include "backuplist.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// An upper bound on the files opened for column widths, since measuring a row asks for its size
// and product.
constexpr int measuredrows = 100;

} // namespace

backupsdialog::backupsdialog(QWidget *parent, const QString &folder)
    : QDialog(parent)
{
    setWindowTitle(tr("Sicherungen"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 420);

    // Loaded before the label is made, whose text depends on whether there are rows.
    list = new backuplist(this);
    list->load(folder);

    folderline = new QLabel(list->rowCount() > 0 ? tr("Sicherungen in %1").arg(QDir::toNativeSeparators(folder))
                                                 : tr("Noch keine Sicherungen in %1")
                                                       .arg(QDir::toNativeSeparators(folder)));
    // Keeps a folder name with "<" or "&" in it from being taken for rich text.
    folderline->setTextFormat(Qt::PlainText);
    folderline->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table = new QTableView;
    table->setModel(list);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    // Names are shown whole; a narrow window scrolls sideways instead.
    table->setTextElideMode(Qt::ElideNone);
    table->verticalHeader()->hide();
    // A fixed height spares the view from measuring rows by their contents.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // Widths from the first rows only: measuring every row would read every
    // file of the folder (and a precision of 0 does just that while the
    // table is not yet on screen).
    table->horizontalHeader()->setResizeContentsPrecision(measuredrows);
    table->horizontalHeader()->setStretchLastSection(true);
    // Has to follow setModel(), which gives the table a new selection model.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &backupsdialog::updatebuttons);
    connect(table, &QTableView::doubleClicked, this, [this]() { choose(choice::open); });

    restorebutton = new QPushButton(tr("Zurückschreiben"));
    restorebutton->setToolTip(tr("Schreibt die Sicherung, alle 256 Bytes, in die Anzeige zurück, von der sie stammt"));
    connect(restorebutton, &QPushButton::clicked, this, [this]() { choose(choice::restore); });
    openbutton = new QPushButton(tr("Öffnen"));
    openbutton->setToolTip(tr("Lädt die Sicherung als Eintrag in das Listenfeld"));
    connect(openbutton, &QPushButton::clicked, this, [this]() { choose(choice::open); });
    closebutton = new QPushButton(tr("S&chließen"));
    connect(closebutton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(restorebutton);
    buttons->addWidget(openbutton);
    buttons->addStretch();
    buttons->addWidget(closebutton);

    // The widgets were made without a parent; this layout hands them to the dialog, which then
    // deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(folderline);
    layout->addWidget(table);
    layout->addLayout(buttons);

    table->resizeColumnsToContents();
    // The newest backup is the one a failed send points to.
    if (list->rowCount() > 0)
        table->selectRow(0);
    // Needed for an empty list: nothing gets selected there, so no selectionChanged arrives to
    // disable the two buttons.
    updatebuttons();
    table->setFocus();
}

void backupsdialog::updatebuttons()
{
    const bool selected = table->selectionModel()->hasSelection();
    restorebutton->setEnabled(selected);
    openbutton->setEnabled(selected);
}

void backupsdialog::choose(choice kind)
{
    // Single selection gives at most one row. With none, the dialog stays open and the choice is
    // unchanged.
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    what = kind;
    // The path is copied before accept() ends exec(), so the caller needs neither the row nor the
    // list.
    path = list->path(rows.first().row());
    accept();
}
