#ifndef VELQUIN_H
#define VELQUIN_H

#include "lumbra.h"
#include "senddialog.h"

#include <QDialog>
#include <QDir>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolBar;
class QTranslator;

class checkdialog;
class detailtree;
class edid;
class edidmodel;
class fieldeditor;
class rawmodel;
class splash;
class sourceentry;
class QUndoGroup;

// The program's main window: the source list of displays and EDID files, the
// decoded tree, the raw table and the file operations.
class velquin : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int maxdisplays = 256;

    velquin(splash *splashscreen, const QStringList &arguments);
    ~velquin() override;

    velquin(const velquin &) = delete;
    velquin &operator=(const velquin &) = delete;

    // The start-up routine run by main(); false means the start failed.
    bool initialize();
    // Loads one raw EDID file into the source list; reports failures itself
    // and answers whether the file became an entry.
    bool loadfile(const QString &path);

    // Centres the dialog's frame over the anchor's frame.
    static void centerdialog(QWidget *anchor, QWidget *dialog);

    // The edit path (entryedit.cpp). Entry `index` takes `bytes` (every block,
    // 256 to 32768 bytes) as one step named `what` that Bearbeiten undoes;
    // only that entry is decoded again. Shown, it keeps the user's place in
    // the tree, marks the bytes that differ from the entry's original ones
    // and lights `length` bytes from `offset` as a click on the field would.
    // Bytes equal to the entry's, a wrong size or an entry without an EDID
    // change nothing.
    void applyedit(int index, const QByteArray &bytes, const QString &what, int offset, int length);
    // Called after every change of an entry's bytes: an edit, its undo and
    // redo, discarding the changes, an adjustment.
    void entrychanged(int index);
    // The bytes of the current entry; empty when there is none.
    QByteArray currentbytes() const;

signals:
    void transmitdata(int offset, int length);

private slots:
    void open();
    void save();
    // The clipboard (clipboard.cpp): EDIDs pasted as text become file-like
    // entries; the current entry is copied out as hex text.
    void paste();
    void copy();
    void expand();
    void refresh();
    // F5: a refresh that asks before it drops unsaved changes (unsaved.cpp).
    void refreshasked();
    void write();
    // Puts what the send dialog's target display answered after a send into
    // that display's entry (send.cpp).
    void displayread(int target, const QByteArray &bytes);
    // "Sicherungen…" (backups.cpp): the list of the backups; one goes back to
    // its display or opens as an entry.
    void openbackup();
    void useassystem(); // "Als System-EDID verwenden…" (systemoverride.cpp)
    void customize();
    void enablecustom();
    void custindex(const QModelIndex &index);
    void changelang(QAction *action);
    void combochanged(int index);
    void receiveMessage(const QString &message);
    void about();
    // Bearbeiten → Alle Änderungen verwerfen (entryedit.cpp): the current
    // entry goes back to its original bytes, as a step that can be undone.
    void discardchanges();
    // Two hex digits typed into a cell of the raw table (entryedit.cpp).
    void bytetyped(int offset, int value);
    void byterefused(int offset);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class windowprobe; // the tests' view of the window's insides

    void buildcentralarea();
    void buildactions();
    void buildmenus();
    // Bearbeiten between Datei and Optionen, and the raw table's input
    // (entryedit.cpp).
    void buildediting();
    // The editors of the tree's values (fieldediting.cpp).
    void buildfieldediting();
    // Undo, redo and discard follow the current entry's steps.
    void editactions();
    // Puts bytes into an entry (the steps of the edit path call it) and
    // shows them where the entry is shown.
    void putbytes(const sourceentry *entry, const QByteArray &bytes, int offset, int length);
    // The trailing "*" of the entry's name and item text follows `modified`.
    void markunsaved(int index, bool wasmarked);
    // The entry of display `display` (from 0, in the order of the last
    // refresh); -1 when there is none.
    int displayentry(int display) const;
    void buildtoolbar();
    void buildstatusbar();
    void buildoverrideaction();
    void buildaboutdialog();
    // The about box's rich text in the language of the moment.
    static QString abouttext();
    // Languages (languages.cpp): the menu of the translation files, switching
    // the translators, and re-setting every text with the decoders rebuilt.
    void buildlanguagemenu();
    void loadlanguage(const QString &code);
    void retranslate();
    // Sets every text of the window in the language of the moment
    // (windowtexts.cpp); the constructor and retranslate() call it.
    void settexts();
    // Builds every decoder again from its entry's bytes (the report lines are
    // made in the language and mode of that moment) and shows the current
    // entry again where the user left it (redecode.cpp).
    void redecode();
    QString sourcetext(int index) const;
    // The decoding of the CTA-861 extension (decodingmode.cpp): CTA-861-H or
    // classic, switched like a language, with the entries decoded again.
    void builddecodingaction();
    void changedecoding(bool cta861h);
    QString decodingtip() const;
    // config.ini in the user's configuration folder (settings.cpp).
    void readsettings();
    void placewindow(const QPoint &position, const QSize &stored);
    void writesettings();

    // Asks whether unsaved changes may go, when there are any; true: they may.
    bool discardunsaved();
    void clearsources();
    // Takes ownership of the entry.
    void appendsource(sourceentry *entry, const QString &itemtext, const QString &icon);
    // Entries that need a word of their own (sourcenotes.cpp): a display that
    // could not be read, and the system's EDID of a display. The note is the
    // entry's tooltip and the status bar's message while it is current.
    void appendunreadable(int number, unsigned code);
    QString entrynote(int index) const;
    void notesfollow();
    bool shownote(int index);
    // What acts on the current entry's bytes needs an entry that has some.
    void entryactions(int index);
    void endreading();
    // Whether an entry of `length` bytes may go to the send dialog: a longer
    // EDID than the EEPROM takes is offered as the system's EDID instead, one
    // with a missing block only after a question (send.cpp).
    bool sendable(int length, int firstmissing);
    // The EDIDs the system uses (systemedid.cpp): the kernel's copy of a
    // display, where it differs from what the bus gave, becomes an entry
    // "(System)" of its own after the displays.
    // A display's EDID, every block it declares (systemedid.cpp); blocks the
    // bus does not give are zeros from firstmissing on.
    lumbra_result readdisplay(lumbra_handle handle, QByteArray &bytes, int &firstmissing) const;
    bool systemcopy(lumbra_handle handle, const QByteArray &busbytes, QByteArray &copy) const;
    void appendsystementry(int number, const QByteArray &copy);
    QString systemnotice() const; // the status-bar sentence; empty when all agree
    // The displays the send dialog can write to (send.cpp); current: the one
    // whose entry is source, else -1.
    QList<senddialog::target> sendtargets(int source, int &current) const;
    // Writes a backup back to the display it came from (backups.cpp).
    void restorebackup(const QString &path);
    void pickentry(int index);
    void checksumstate(int index);
    void showtree();
    void setsourceactions(bool enabled);
    void splashmessage(const QString &text, int milliseconds);
    // The check (checkaction.cpp): "Prüfen" with its dialog, the findings'
    // count in the status bar for the entry shown, and the question before an
    // EDID with errors is sent (sending) or given to the system.
    void buildcheck();
    void opencheck();
    void showcheck(int index);
    bool errorsaccepted(int index, bool sending);

    QComboBox *sourcebox = nullptr;
    QGroupBox *monitorgroup = nullptr;
    QGroupBox *optionsgroup = nullptr;
    QGroupBox *rawgroup = nullptr;
    QPushButton *aboutclose = nullptr;
    QPushButton *adjustbutton = nullptr;
    QCheckBox *removeextension = nullptr;
    QCheckBox *extenderfit = nullptr;
    QMenu *languagemenu = nullptr;
    QAction *decodingaction = nullptr;
    QMenu *filemenu = nullptr;
    QMenu *editmenu = nullptr;
    QMenu *optionsmenu = nullptr;
    QMenu *helpmenu = nullptr;
    QWidget *advancedpanel = nullptr;
    QStringList qmfiles;
    QStatusBar *statusbar = nullptr;
    QActionGroup *languagegroup = nullptr;
    QToolBar *toolbar = nullptr;
    QList<QAction *> languageactions;
    QList<QTranslator *> apptranslators;
    QList<QTranslator *> qttranslators;
    senddialog targetdialog;
    QDialog aboutdialog;
    QAction *openaction = nullptr;
    QAction *backupaction = nullptr;
    QAction *saveaction = nullptr;
    QAction *pasteaction = nullptr;
    QAction *copyaction = nullptr;
    QAction *expandaction = nullptr;
    QAction *sendaction = nullptr;
    QAction *overrideaction = nullptr;
    QAction *refreshaction = nullptr;
    QAction *aboutaction = nullptr;
    QAction *advancedaction = nullptr;
    QAction *quitaction = nullptr;
    QAction *checkaction = nullptr;
    QLabel *checklabel = nullptr;
    checkdialog *checkwindow = nullptr; // a child of the window
    QAction *undoaction = nullptr;
    QAction *redoaction = nullptr;
    QAction *discardaction = nullptr;
    QUndoGroup *undogroup = nullptr; // the current entry's steps are its active stack
    fieldeditor *fieldeditors = nullptr; // the tree's value column
    edidmodel *treemodel = nullptr; // owned
    rawmodel *tablemodel = nullptr; // owned
    QList<sourceentry *> entries;   // owned, one for each item of sourcebox
    splash *splashscreen = nullptr; // not owned
    QStringList arguments;
    detailtree *treeview = nullptr;
    QTableView *rawview = nullptr;
    QLabel *edidlabel = nullptr;
    QLabel *extensionlabel = nullptr;
    QLabel *aboutlabel = nullptr;
    QString currentlanguage;
    QString languagedir;
    bool translated = false; // a language has been loaded since construction
    QDir lastdir;
    int monitorcount = 0;
    int pastecount = 0; // entries pasted this session: "Zwischenablage N" counts on
    int shownentry = -1; // the entry the tree and the raw table show, -1 for none
    QString notemessage; // the entry note the status bar shows, if it still does
    QPoint litrange;     // the bytes lit last: offset and length
    lumbra_handle handles[maxdisplays] = {};
};

#endif
