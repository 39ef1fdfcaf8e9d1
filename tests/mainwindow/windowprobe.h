/*
 * Gives tests access to the widgets, actions and state of one main window, so they can drive it
 * and look at the outcome. The probe keeps nothing but a reference, and its accessors read the
 * window at the moment of the call. Parts of the send dialog are reached through the window, while
 * those of a backups dialog come from static methods that take the dialog itself.
 */
#ifndef WINDOWPROBE_H
#define WINDOWPROBE_H

#include "backupsdialog.h"
#include "checkdialog.h"
#include "detailtree.h"
#include "edid.h"
#include "sourceentry.h"
#include "velquin.h"

// The tests' view of the main window's insides (a friend of the class).
class windowprobe
{
public:
    // Keeps a reference and owns nothing, so the window must outlive the probe.
    explicit windowprobe(velquin &window) : window(window) {}

    QComboBox *sourcebox() const { return window.sourcebox; }
    detailtree *treeview() const { return window.treeview; }
    QTableView *rawview() const { return window.rawview; }
    QWidget *advancedpanel() const { return window.advancedpanel; }
    QStatusBar *statusbar() const { return window.statusbar; }
    QLabel *edidlabel() const { return window.edidlabel; }
    QLabel *extensionlabel() const { return window.extensionlabel; }
    QToolBar *toolbar() const { return window.toolbar; }
    QMenu *filemenu() const { return window.filemenu; }
    QMenu *optionsmenu() const { return window.optionsmenu; }
    QMenu *helpmenu() const { return window.helpmenu; }
    QMenu *languagemenu() const { return window.languagemenu; }
    // A const probe still hands out a dialog that can be changed, since constness stops at the
    // reference member.
    QDialog &aboutdialog() const { return window.aboutdialog; }
    senddialog &targetdialog() const { return window.targetdialog; }
    // Reads a member of senddialog itself, so access to velquin alone is not enough: senddialog
    // has to let the probe in as well.
    QComboBox *targetbox() const { return window.targetdialog.targetbox; }
    QPushButton *sendbutton() const { return window.targetdialog.sendbutton; }
    QPushButton *targetclose() const { return window.targetdialog.targetclose; }
    QLabel *sourceline() const { return window.targetdialog.sourceline; }
    QProgressBar *progressbar() const { return window.targetdialog.progressbar; }
    QPlainTextEdit *resultline() const { return window.targetdialog.resultline; }
    QAction *openaction() const { return window.openaction; }
    QAction *backupaction() const { return window.backupaction; }
    QAction *saveaction() const { return window.saveaction; }
    QAction *pasteaction() const { return window.pasteaction; }
    QAction *copyaction() const { return window.copyaction; }
    QAction *expandaction() const { return window.expandaction; }
    QAction *sendaction() const { return window.sendaction; }
    QAction *overrideaction() const { return window.overrideaction; }
    QAction *refreshaction() const { return window.refreshaction; }
    QAction *aboutaction() const { return window.aboutaction; }
    QAction *advancedaction() const { return window.advancedaction; }
    QAction *quitaction() const { return window.quitaction; }
    QPushButton *adjustbutton() const { return window.adjustbutton; }
    QGroupBox *monitorgroup() const { return window.monitorgroup; }
    QGroupBox *rawgroup() const { return window.rawgroup; }
    QGroupBox *optionsgroup() const { return window.optionsgroup; }
    QGroupBox *targetgroup() const { return window.targetdialog.targetgroup; }
    QLabel *warninglabel() const { return window.targetdialog.warninglabel; }
    QPushButton *aboutclose() const { return window.aboutclose; }
    QLabel *aboutlabel() const { return window.aboutlabel; }
    QCheckBox *removeextension() const { return window.removeextension; }
    QCheckBox *extenderfit() const { return window.extenderfit; }
    // This is the window's own list, not a copy. A test that compares before and after must copy
    // it first, or both sides show the later state.
    const QList<sourceentry *> &entries() const { return window.entries; }
    QMenu *editmenu() const { return window.editmenu; }
    QAction *undoaction() const { return window.undoaction; }
    QAction *redoaction() const { return window.redoaction; }
    QAction *discardaction() const { return window.discardaction; }
    int monitorcount() const { return window.monitorcount; }
    // Made absolute, so that it compares with a full path even if the window holds a relative one.
    QString lastdir() const { return window.lastdir.absolutePath(); }

    QLabel *hintline() const { return window.targetdialog.hintline; }

    QAction *checkaction() const { return window.checkaction; }
    QLabel *checklabel() const { return window.checklabel; }
    checkdialog *checkwindow() const { return window.checkwindow; }

    // The backups dialog of "Sicherungen…" while it is open.
    static QTableView *backuptable(backupsdialog &dialog) { return dialog.table; }
    static QPushButton *restorebutton(backupsdialog &dialog) { return dialog.restorebutton; }
    static QPushButton *openbutton(backupsdialog &dialog) { return dialog.openbutton; }
    static QLabel *folderline(backupsdialog &dialog) { return dialog.folderline; }

    // Calls the window's handler directly, so a test can deliver a message without a sender, and
    // the handler has returned by the time this does.
    void receivemessage(const QString &message) { window.receiveMessage(message); }

private:
    velquin &window;
};

#endif
