// Every text of the window in one place: set once the window is built and
// again at each switch of language, so that no text is written twice.
#include "velquin.h"

#include "checkdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

// tr() looks up a text at the moment of the call, so the translators of the new language must be
// installed before this runs. Texts are replaced and nothing is created or connected, which makes
// repeated calls harmless to the window's state. The pointers are used unchecked: the menus, the
// actions, the status bar labels, the check and the about box must all be built first.
void velquin::settexts()
{
    monitorgroup->setTitle(tr("Monitore"));
    rawgroup->setTitle(tr("Rohdaten"));
    optionsgroup->setTitle(tr("Erweiterte Optionen"));

    // The ampersand marks the letter that opens the menu together with Alt. Each translation
    // carries its own, so letters within one menu bar should stay distinct.
    filemenu->setTitle(tr("&Datei"));
    editmenu->setTitle(tr("&Bearbeiten"));
    optionsmenu->setTitle(tr("&Optionen"));
    // The language menu and the about action take their mnemonic and their
    // short name with the first language loaded.
    languagemenu->setTitle(translated ? tr("&Sprache") : tr("Sprache"));
    helpmenu->setTitle(tr("&?"));

    // The menus and the toolbar share these action objects, so one setText() changes both places.
    openaction->setText(tr("Öffnen"));
    backupaction->setText(tr("Sicherungen…"));
    expandaction->setText(tr("Liste erweitern"));
    saveaction->setText(tr("Speichern"));
    pasteaction->setText(tr("EDID einfügen"));
    copyaction->setText(tr("EDID kopieren"));
    sendaction->setText(tr("EDID senden"));
    overrideaction->setText(tr("Als System-EDID verwenden…"));
    refreshaction->setText(tr("Aktualisieren"));
    aboutaction->setText(translated ? tr("Info") : tr("Über"));
    quitaction->setText(tr("Beenden"));
    advancedaction->setText(tr("Erweiterte Einstellungen"));
    decodingaction->setText(tr("CTA-861-H Dekodierung"));
    checkaction->setText(tr("Prüfen"));
    undoaction->setText(tr("&Rückgängig"));
    redoaction->setText(tr("&Wiederherstellen"));
    discardaction->setText(tr("Alle Änderungen &verwerfen"));

    // The German text is also the key of the translation. Changing even one letter here without
    // the translation files leaves the text in German in the other languages.
    openaction->setStatusTip(tr("Läd den Inhalt einer EDID .bin Datei in das Listenfeld"));
    backupaction->setStatusTip(tr("Öffnet eine Sicherung, die vor dem Senden von einer Anzeige gemacht wurde"));
    expandaction->setStatusTip(tr("Maximiert bzw. minimiert die gesamte Baumstruktur"));
    saveaction->setStatusTip(tr("Speichert die aktuelle EDID Information als .txt, oder als .bin Datei ab"));
    pasteaction->setStatusTip(
        tr("Fügt jede EDID aus dem Text der Zwischenablage als neuen Eintrag in das Listenfeld ein"));
    copyaction->setStatusTip(tr("Kopiert die aktuelle EDID Information als Hex-Text in die Zwischenablage"));
    sendaction->setStatusTip(
        tr("Sendet die aktuelle EDID Information an einen, oder an mehrere angeschlossene Monitore"));
    overrideaction->setStatusTip(tr("Lässt das System die aktuelle EDID Information für eine Anzeige verwenden, "
                                    "ohne deren EEPROM zu beschreiben"));
    aboutaction->setStatusTip(tr("Über Velquin Writer"));
    quitaction->setStatusTip(tr("Beendet die Anwendung"));
    // Only the tips are set for these two labels; their visible texts come from buildstatusbar()
    // and are the same in every language.
    edidlabel->setStatusTip(tr("Checksumstatus der EDID"));
    extensionlabel->setStatusTip(tr("Checksumstatus der Erweiterung"));
    advancedaction->setStatusTip(tr("Erlaubt Änderungen der EDID Rohdaten"));
    // The tip comes from decodingtip() instead of a fixed text, so it is worked out anew at each
    // call.
    decodingaction->setStatusTip(decodingtip());
    refreshaction->setStatusTip(tr("Bereinigt und aktualisiert die Monitorliste"));
    checkaction->setStatusTip(tr("Listet, was in der aktuellen EDID gegen den Standard verstößt"));
    checklabel->setStatusTip(tr("Ergebnis der Prüfung der EDID; „Prüfen“ listet die Befunde"));
    // The check dialog and, further down, the send dialog set their own texts; the window only
    // passes the change on.
    checkwindow->retranslate();
    undoaction->setStatusTip(tr("Nimmt die letzte Änderung der aktuellen EDID Information zurück"));
    redoaction->setStatusTip(tr("Führt die zuletzt zurückgenommene Änderung wieder aus"));
    discardaction->setStatusTip(tr("Setzt die aktuelle EDID Information auf ihre ursprünglichen Bytes zurück"));

    targetdialog.retranslate();
    aboutclose->setText(tr("S&chließen"));
    aboutdialog.setWindowTitle(tr("Info"));
    // The rich text is put together again because it has the translated sentences already
    // inserted; the label cannot translate them itself.
    aboutlabel->setText(abouttext());

    // Only the captions change here, so the check marks the user has set survive a switch of
    // language.
    removeextension->setText(tr("Erweiterungsblock löschen"));
    removeextension->setStatusTip(tr("Entfernt den Erweiterungsblock"));
    extenderfit->setText(tr("Extender-Anpassung der EDID Information"));
    extenderfit->setStatusTip(tr("Passt die EDID Information an die unterstützten Modi des Extenders an"));
    adjustbutton->setText(tr("EDID anpassen"));
}
