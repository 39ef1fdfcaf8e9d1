/*
 * Builds the main window and answers its own events: keys, closing, state changes and a few menu
 * commands. The constructor runs the build steps in an order that matters, since later steps use
 * widgets and actions that earlier ones created. Most texts stay empty while building and are
 * filled by settexts() once everything exists. The signal transmitdata carries a byte range to
 * litrange, the raw model and the raw table, so one emit keeps the three in step. Closing passes
 * through discardunsaved() before the settings are written.
 */
#include "velquin.h"

#include "detailtree.h"
#include "edid.h"
#include "edidmodel.h"
#include "exception.h"
#include "imageresources.h"
#include "rawmodel.h"
#include "rawtable.h"
#include "sourcecombo.h"
#include "sourceentry.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

velquin::velquin(splash *splashscreen, const QStringList &arguments)
    : QMainWindow(nullptr),
      aboutdialog(nullptr),
      splashscreen(splashscreen),
      arguments(arguments),
      lastdir(QString())
{
    // The images come first because the steps below already load icons and logos through
    // imagefile().
    registerimages();
    buildcentralarea();
    // Needs advancedpanel from buildcentralarea(), whose visibility one of the actions drives; the
    // menus and the toolbar after it need the finished actions.
    buildactions();
    buildmenus();
    buildtoolbar();
    buildoverrideaction();
    buildstatusbar();
    buildfieldediting();
    buildcheck();
    // The status bar must exist by now: connecting to a null receiver would fail and the dialog's
    // messages would be lost.
    connect(&targetdialog, &senddialog::statusmessage, statusbar, &QStatusBar::showMessage);
    connect(&targetdialog, &senddialog::displayread, this, &velquin::displayread);
    buildaboutdialog();
    // settexts() dereferences widgets from all the build steps above without a null check, so a
    // new step that creates something with a text belongs before this line.
    settexts();
    buildlanguagemenu();
    readsettings();
}

velquin::~velquin()
{
    // The entries go first, while both models and the widgets are still alive.
    clearsources();
    // A view does not take ownership of its model and both models were created without a parent,
    // so they are deleted here. The widgets are left to Qt's parent and child cleanup.
    delete treemodel;
    delete tablemodel;
    qDeleteAll(apptranslators);
    qDeleteAll(qttranslators);
}

void velquin::buildcentralarea()
{
    // These widgets start without a parent. The layouts below and setCentralWidget() at the end
    // hand them to the window, which is why the destructor does not delete them.
    monitorgroup = new QGroupBox;
    rawgroup = new QGroupBox;
    optionsgroup = new QGroupBox;
    advancedpanel = new QWidget;
    auto *central = new QWidget;

    sourcebox = new sourcecombo;
    sourcebox->setFixedWidth(260);
    connect(sourcebox, &QComboBox::currentIndexChanged, this, &velquin::combochanged);
    // A pick of the current entry changes no index, yet it must show the entry.
    connect(sourcebox, &QComboBox::activated, this, &velquin::pickentry);

    // The same object is kept under two types: rawview is the general table view for the rest of
    // the class, while table gives access to fitgrid() and showbytes() here.
    auto *table = new rawtable;
    rawview = table;
    tablemodel = new rawmodel;
    treemodel = new edidmodel;
    rawview->horizontalHeader()->hide();
    rawview->setStyleSheet(QStringLiteral("QHeaderView::section {background-color:#D2D2D2}"));
    rawview->setModel(tablemodel);
    // The table never grows beyond the 32 x 8 grid of the EDID; in a small
    // window it shrinks and scrolls instead of pushing the rest off the screen.
    table->fitgrid();

    treeview = new detailtree;
    treeview->setSelectionBehavior(QAbstractItemView::SelectItems);
    treeview->setSelectionMode(QAbstractItemView::SingleSelection);
    treeview->setAlternatingRowColors(true);
    treeview->setAnimated(true);
    treeview->setAutoScroll(false);
    treeview->setHeaderHidden(true);
    // The model has to be set before the next lines: column 2 can only be hidden once it exists,
    // and setModel() creates the selection model connected below.
    treeview->setModel(treemodel);
    treeview->setColumnHidden(2, true);
    // A click on another cell reaches custindex() twice, first through currentChanged and then
    // through clicked; a click on the cell that is already current arrives only through clicked.
    // custindex() must therefore bear being repeated for the same index.
    connect(treeview, &QTreeView::clicked, this, &velquin::custindex);
    // The keyboard reaches a field as a click does.
    connect(treeview->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { custindex(current); });

    // litrange holds the offset in x and the length in y. Direct connections run in the order they
    // were made, so the range is recorded before the model and the table react to it.
    connect(this, &velquin::transmitdata, this, [this](int offset, int length) { litrange = QPoint(offset, length); });
    connect(this, &velquin::transmitdata, tablemodel, &rawmodel::lockedData);
    connect(this, &velquin::transmitdata, table, &rawtable::showbytes);

    auto *monitorlayout = new QVBoxLayout(monitorgroup);
    monitorlayout->addWidget(sourcebox);
    monitorlayout->addWidget(treeview);
    monitorgroup->setMinimumSize(600, 511);

    auto *rawlayout = new QVBoxLayout(rawgroup);
    rawlayout->addWidget(rawview);
    // The group ends where the whole grid ends: its height is the table's
    // with the group's frame and title as the style draws them.
    rawlayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    rawgroup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    removeextension = new QCheckBox;
    extenderfit = new QCheckBox;
    adjustbutton = new QPushButton;
    adjustbutton->setFixedWidth(100);
    adjustbutton->setEnabled(false);
    // clicked, unlike toggled, is not emitted when code calls setChecked(), so only the user's own
    // change runs enablecustom().
    connect(removeextension, &QCheckBox::clicked, this, &velquin::enablecustom);
    connect(extenderfit, &QCheckBox::clicked, this, &velquin::enablecustom);
    connect(adjustbutton, &QPushButton::clicked, this, &velquin::customize);

    auto *optionslayout = new QVBoxLayout(optionsgroup);
    optionslayout->addWidget(removeextension);
    optionslayout->addWidget(extenderfit);
    auto *adjustrow = new QHBoxLayout;
    adjustrow->addStretch();
    adjustrow->addWidget(adjustbutton);
    optionslayout->addLayout(adjustrow);
    optionsgroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *leftcolumn = new QVBoxLayout;
    leftcolumn->setContentsMargins(9, 5, 9, 0);
    leftcolumn->addWidget(monitorgroup);

    auto *panellayout = new QVBoxLayout(advancedpanel);
    panellayout->setContentsMargins(0, 5, 9, 0);
    panellayout->addWidget(rawgroup, 1);
    panellayout->addStretch();
    panellayout->addWidget(optionsgroup, 1);
    // The fixed width leaves any extra window width to the tree on the left.
    advancedpanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Hidden to match advancedaction, which starts unchecked; its toggled signal shows and hides
    // the panel from then on.
    advancedpanel->hide();

    auto *centrallayout = new QHBoxLayout(central);
    centrallayout->setContentsMargins(9, 5, 9, 0);
    centrallayout->addLayout(leftcolumn);
    centrallayout->addWidget(advancedpanel);
    setCentralWidget(central);

    setWindowTitle(QStringLiteral("Velquin Writer"));
    setWindowIcon(applicationicon());
    // Without this the window would receive no drag or drop events, and dragEnterEvent() and
    // dropEvent() would never run.
    setAcceptDrops(true);
}

void velquin::buildactions()
{
    // The texts come from settexts(), once for every language.
    const auto make = [this](const QString &icon, const QKeySequence &shortcut) {
        // An empty icon name gives an action without an icon, and an empty key sequence one
        // without a shortcut. The window is the parent, so it deletes the action.
        auto *action = icon.isEmpty() ? new QAction(this) : new QAction(QIcon(imagefile(icon)), QString(), this);
        action->setShortcut(shortcut);
        return action;
    };

    openaction = make(QStringLiteral("open.png"), QKeySequence(QStringLiteral("Ctrl+O")));
    connect(openaction, &QAction::triggered, this, &velquin::open);

    backupaction = make(QString(), QKeySequence());
    connect(backupaction, &QAction::triggered, this, &velquin::openbackup);

    expandaction = make(QStringLiteral("expand.png"), QKeySequence(QStringLiteral("F4")));
    expandaction->setCheckable(true);
    // triggered follows the user's command only, so a setChecked() from code changes the check
    // mark without expanding or collapsing the tree.
    connect(expandaction, &QAction::triggered, this, &velquin::expand);

    saveaction = make(QStringLiteral("save.png"), QKeySequence(QStringLiteral("Ctrl+S")));
    connect(saveaction, &QAction::triggered, this, &velquin::save);

    pasteaction = make(QString(), QKeySequence(QStringLiteral("Ctrl+V")));
    connect(pasteaction, &QAction::triggered, this, &velquin::paste);

    copyaction = make(QString(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    connect(copyaction, &QAction::triggered, this, &velquin::copy);

    sendaction = make(QStringLiteral("monitor.png"), QKeySequence(QStringLiteral("F12")));
    connect(sendaction, &QAction::triggered, this, &velquin::write);

    refreshaction = make(QStringLiteral("reload.png"), QKeySequence(QStringLiteral("F5")));
    connect(refreshaction, &QAction::triggered, this, &velquin::refreshasked);

    advancedaction = make(QString(), QKeySequence(QStringLiteral("F8")));
    advancedaction->setCheckable(true);
    // toggled also fires when code changes the check state, so panel and check mark cannot drift
    // apart.
    connect(advancedaction, &QAction::toggled, advancedpanel, &QWidget::setVisible);

    aboutaction = make(QStringLiteral("icon.png"), QKeySequence(QStringLiteral("F1")));
    connect(aboutaction, &QAction::triggered, this, &velquin::about);

    quitaction = make(QString(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Quitting goes through close() and so through closeEvent(), with its question about unsaved
    // changes and the saving of the settings.
    connect(quitaction, &QAction::triggered, this, &QWidget::close);
}

void velquin::buildmenus()
{
    // The menus appear in the bar in the order they are added. Their titles are empty until
    // settexts() runs.
    filemenu = menuBar()->addMenu(QString());
    filemenu->addAction(openaction);
    filemenu->addAction(backupaction);
    filemenu->addAction(saveaction);
    filemenu->addAction(pasteaction);
    filemenu->addAction(copyaction);
    filemenu->addSeparator();
    filemenu->addAction(quitaction);
    buildediting();

    optionsmenu = menuBar()->addMenu(QString());
    optionsmenu->addAction(expandaction);
    optionsmenu->addAction(refreshaction);
    optionsmenu->addAction(sendaction);
    optionsmenu->addSeparator();
    optionsmenu->addAction(advancedaction);
    builddecodingaction();
    optionsmenu->addSeparator();
    languagemenu = optionsmenu->addMenu(QString());

    helpmenu = menuBar()->addMenu(QString());
    helpmenu->addAction(aboutaction);
}

void velquin::buildtoolbar()
{
    toolbar = addToolBar(tr("Toolbar"));
    toolbar->addAction(openaction);
    toolbar->addAction(saveaction);
    toolbar->addSeparator();
    toolbar->addAction(expandaction);
    toolbar->addAction(refreshaction);
    toolbar->addSeparator();
    toolbar->addAction(sendaction);

    // The empty label expands and so pushes the logo to the right end of the toolbar.
    auto *filler = new QLabel;
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolbar->addWidget(filler);

    auto *logo = new QLabel;
    logo->setPixmap(QPixmap(imagefile(QStringLiteral("toolbarlogo.png"))));
    logo->setFixedSize(102, 35);
    toolbar->addWidget(logo);

    auto *margin = new QLabel;
    margin->setFixedWidth(18);
    toolbar->addWidget(margin);
}

void velquin::buildstatusbar()
{
    statusbar = new QStatusBar;
    setStatusBar(statusbar);

    edidlabel = new QLabel(QStringLiteral(" EDID "));
    edidlabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Permanent widgets sit at the right and are not covered by the temporary messages of
    // showMessage().
    statusbar->addPermanentWidget(edidlabel, 0);

    extensionlabel = new QLabel(QStringLiteral("E-EDID"));
    extensionlabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusbar->addPermanentWidget(extensionlabel, 0);
}

void velquin::buildaboutdialog()
{
    aboutdialog.setFont(QFont(QStringLiteral("Arial")));

    auto *logo = new QLabel;
    logo->setPixmap(QPixmap(imagefile(QStringLiteral("aboutlogo.png"))));
    logo->setFixedSize(250, 70);
    auto *logorow = new QHBoxLayout;
    logorow->setContentsMargins(0, 0, 0, 0);
    logorow->addWidget(logo);

    auto *text = new QLabel;
    // Kept as a member because settexts() fills in the text again after a change of language.
    aboutlabel = text;
    text->setTextFormat(Qt::RichText);
    text->setOpenExternalLinks(true);
    text->setWordWrap(true);
    auto *textrow = new QHBoxLayout;
    textrow->addSpacing(20);
    textrow->addWidget(text);

    aboutclose = new QPushButton;
    connect(aboutclose, &QPushButton::clicked, &aboutdialog, &QDialog::close);
    auto *buttonrow = new QHBoxLayout;
    buttonrow->addStretch();
    buttonrow->addWidget(aboutclose);
    buttonrow->addStretch();

    auto *body = new QVBoxLayout;
    body->addLayout(textrow);
    body->addStretch();
    body->addLayout(buttonrow);
    body->addSpacing(7);

    // Installing the layout on the dialog makes it the parent of the logo, the text and the
    // button.
    auto *layout = new QVBoxLayout(&aboutdialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(logorow);
    layout->addLayout(body);

    // The width equals the logo's 250 pixels, so with the zero margins above the logo spans the
    // whole dialog.
    aboutdialog.setFixedSize(250, 360);
    aboutdialog.setWindowFlags(aboutdialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Both texts go into a single arg() call, which replaces %1 and %2 in one pass; a percent sign
// with a digit inside a translation would not be replaced again.
QString velquin::abouttext()
{
    // The program's own statements follow the language; its name and version
    // are the same in every language.
    return QStringLiteral("<b><font color=#7A7A7A><font size=5>Velquin Writer</font></b><br>"
                          "<font color=#7A7A7A><font size=4>Version 3.03<br>"
                          "%1</font><br><br><br>"
                          "<font color=#7A7A7A><font size=4><b>Velquin Writer</b><br>"
                          "%2<br>"
                          "Qt 6</font>")
        .arg(tr("Freie Software, ohne jede Gewährleistung."), tr("EDID-Werkzeug für Linux"));
}

// Half the difference of the two frame sizes is added to the anchor's position. An anchor at x 100
// that is 1000 wide and a dialog 250 wide give 100 + 750 / 2 = 475. A dialog larger than its
// anchor gets a negative offset and sticks out evenly on both sides.
void velquin::centerdialog(QWidget *anchor, QWidget *dialog)
{
    const QRect outer = anchor->frameGeometry();
    const QRect inner = dialog->frameGeometry();
    dialog->move(anchor->x() + (outer.width() - inner.width()) / 2,
                 anchor->y() + (outer.height() - inner.height()) / 2);
}

void velquin::about()
{
    // Done at each opening, so the dialog follows a window that has been moved or resized.
    centerdialog(this, &aboutdialog);
    aboutdialog.exec();
}

void velquin::expand()
{
    if (entries.isEmpty())
        return;
    // A checkable action flips its state before triggered is emitted, so isChecked() is already
    // the state the user asked for.
    if (expandaction->isChecked()) {
        treeview->expandAll();
    } else {
        treeview->collapseAll();
        // The first top-level row is opened again so that its direct children stay in view after
        // collapsing.
        treeview->expand(treemodel->index(0, 0, QModelIndex()));
    }
}

void velquin::keyPressEvent(QKeyEvent *event)
{
    // The empty range 0, 0 goes to the same receivers as a click on a field, so litrange is reset
    // too. Escape ends here, while other keys go on to QMainWindow.
    if (event->key() == Qt::Key_Escape) {
        treeview->clearSelection();
        emit transmitdata(0, 0);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void velquin::closeEvent(QCloseEvent *event)
{
    // A refusal leaves the window open, and the settings are not written.
    if (!discardunsaved()) {
        event->ignore();
        return;
    }
    writesettings();
    event->accept();
}

void velquin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // The comparison is exact: a state that combines maximized with another flag gets the zero
        // margins.
        if (windowState() == Qt::WindowMaximized)
            statusbar->setContentsMargins(19, 0, 19, 0);
        else
            statusbar->setContentsMargins(0, 0, 0, 0);
    }
    QMainWindow::changeEvent(event);
}

// Covers commands that work on an entry. Opening, pasting and refreshing are left alone, as they
// are the ways to get entries into an empty list.
void velquin::setsourceactions(bool enabled)
{
    sendaction->setEnabled(enabled);
    overrideaction->setEnabled(enabled);
    expandaction->setEnabled(enabled);
    advancedaction->setEnabled(enabled);
    saveaction->setEnabled(enabled);
    // Copying needs an entry as saving does; pasting never does.
    copyaction->setEnabled(enabled);
}
