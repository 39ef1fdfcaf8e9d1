#include "velquin.h"

#include "edid.h"
#include "imageresources.h"
#include "languagefiles.h"
#include "sourceentry.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTranslator>

namespace {

// Every program file names its own language: the translation of this text
// is the label of the file's menu entry.
const char languagecontext[] = "Velquin";
const char languagekey[] = QT_TRANSLATE_NOOP("Velquin", "Language");

const QString english = QStringLiteral("en");

} // namespace

void velquin::buildlanguagemenu()
{
    languagegroup = new QActionGroup(languagemenu);
    languagegroup->setExclusive(true);
    connect(languagegroup, &QActionGroup::triggered, this, &velquin::changelang);

    const QString systemlanguage = languagefiles::systemlanguage();
    languagedir = languagefiles::folder();
    qmfiles = languagefiles::programfiles(languagedir);
    if (qmfiles.isEmpty())
        languagemenu->menuAction()->setVisible(false);

    for (const QString &file : std::as_const(qmfiles)) {
        const QString code = languagefiles::code(file);
        auto *apptranslator = new QTranslator;
        apptranslator->setObjectName(code);
        apptranslators.append(apptranslator);
        auto *qttranslator = new QTranslator;
        qttranslator->setObjectName(code);
        qttranslators.append(qttranslator);

        QTranslator names;
        languagefiles::load(names, languagedir, file);
        auto *action = new QAction(names.translate(languagecontext, languagekey), this);
        languageactions.append(action);
        action->setCheckable(true);
        action->setData(code);
        languagemenu->addAction(action);
        languagegroup->addAction(action);

        if (code == systemlanguage) {
            action->setChecked(true);
            loadlanguage(code);
            currentlanguage = code;
        }
    }

    // Neither the system's language nor any file at all: English, which
    // without files only means the texts stay German and "en" is stored.
    if (currentlanguage.isEmpty()) {
        for (QAction *action : std::as_const(languageactions)) {
            if (action->data().toString() == english)
                action->setChecked(true);
        }
        loadlanguage(english);
        currentlanguage = english;
    }
}

void velquin::loadlanguage(const QString &code)
{
    // The other languages leave first, so that the retranslation finds the
    // chosen language alone: a text the chosen file lacks then keeps its
    // source form instead of staying in the language before.
    for (QTranslator *translator : std::as_const(apptranslators)) {
        if (translator->objectName() != code)
            QCoreApplication::removeTranslator(translator);
    }
    for (QTranslator *translator : std::as_const(apptranslators)) {
        if (translator->objectName() == code) {
            // A missing file leaves the translator empty; it is installed all
            // the same. Removed first, so it is never installed twice.
            languagefiles::load(*translator, languagedir, QStringLiteral("Velquin_%1.qm").arg(code));
            QCoreApplication::removeTranslator(translator);
            QCoreApplication::installTranslator(translator);
            retranslate();
        }
    }

    for (QTranslator *translator : std::as_const(qttranslators)) {
        if (translator->objectName() != code)
            QCoreApplication::removeTranslator(translator);
    }
    for (QTranslator *translator : std::as_const(qttranslators)) {
        if (translator->objectName() == code) {
            languagefiles::load(*translator, languagedir, QStringLiteral("qt_%1.qm").arg(code));
            QCoreApplication::removeTranslator(translator);
            QCoreApplication::installTranslator(translator);
        }
    }
    currentlanguage = code;
}

void velquin::changelang(QAction *action)
{
    const QString code = action->data().toString();
    if (code == currentlanguage)
        return;
    loadlanguage(code);
    statusbar->showMessage(tr("Sprache geändert."), 3000);
}

void velquin::retranslate()
{
    monitorgroup->setTitle(tr("Monitore"));
    rawgroup->setTitle(tr("Rohdaten"));
    optionsgroup->setTitle(tr("Erweiterte Optionen"));

    filemenu->setTitle(tr("&Datei"));
    optionsmenu->setTitle(tr("&Optionen"));
    languagemenu->setTitle(tr("&Sprache"));
    helpmenu->setTitle(tr("&?"));

    openaction->setText(tr("Öffnen"));
    expandaction->setText(tr("Liste erweitern"));
    saveaction->setText(tr("Speichern"));
    pasteaction->setText(tr("EDID einfügen"));
    copyaction->setText(tr("EDID kopieren"));
    sendaction->setText(tr("EDID senden"));
    refreshaction->setText(tr("Aktualisieren"));
    aboutaction->setText(tr("Info"));
    quitaction->setText(tr("Beenden"));
    advancedaction->setText(tr("Erweiterte Einstellungen"));
    decodingaction->setText(tr("CTA-861-H Dekodierung"));

    openaction->setStatusTip(tr("Läd den Inhalt einer EDID .bin Datei in das Listenfeld"));
    expandaction->setStatusTip(tr("Maximiert bzw. minimiert die gesamte Baumstruktur"));
    saveaction->setStatusTip(tr("Speichert die aktuelle EDID Information als .txt, oder als .bin Datei ab"));
    pasteaction->setStatusTip(
        tr("Fügt jede EDID aus dem Text der Zwischenablage als neuen Eintrag in das Listenfeld ein"));
    copyaction->setStatusTip(tr("Kopiert die aktuelle EDID Information als Hex-Text in die Zwischenablage"));
    sendaction->setStatusTip(
        tr("Sendet die aktuelle EDID Information an einen, oder an mehrere angeschlossene Monitore"));
    aboutaction->setStatusTip(tr("Über Velquin Writer"));
    quitaction->setStatusTip(tr("Beendet die Anwendung"));
    edidlabel->setStatusTip(tr("Checksumstatus der EDID"));
    extensionlabel->setStatusTip(tr("Checksumstatus der Erweiterung"));
    advancedaction->setStatusTip(tr("Erlaubt Änderungen der EDID Rohdaten"));
    decodingaction->setStatusTip(decodingtip());
    refreshaction->setStatusTip(tr("Bereinigt und aktualisiert die Monitorliste"));

    warninglabel->setText(tr("Bevor Sie die EDID Information absenden, vergewissern Sie sich bitte, dass das "
                             "Zielgerät nicht schreibgeschützt ist!"));
    targetgroup->setTitle(tr("Ziel-Hardware"));
    sendbutton->setText(tr("&Senden"));
    targetclose->setText(tr("S&chließen"));
    targetdialog.setWindowTitle(tr("EDID senden"));
    aboutclose->setText(tr("S&chließen"));
    aboutdialog.setWindowTitle(tr("Info"));

    removeextension->setText(tr("Erweiterungsblock löschen"));
    removeextension->setStatusTip(tr("Entfernt den Erweiterungsblock"));
    extenderfit->setText(tr("Extender-Anpassung der EDID Information"));
    extenderfit->setStatusTip(tr("Passt die EDID Information an die unterstützten Modi des Extenders an"));
    adjustbutton->setText(tr("EDID anpassen"));

    if (decoders.isEmpty())
        return;

    // The report lines are made in the decoder's constructor, so the tree
    // and a saved report change language only with new decoders.
    qDeleteAll(decoders);
    decoders.clear();
    for (const sourceentry *entry : std::as_const(sources))
        decoders.append(new edid(entry->data));

    // Refilling the list makes its first entry the current one, which shows it.
    sourcebox->clear();
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const sourceentry *entry = sources.at(i);
        // The entry's own kind decides: a display's name may well hold
        // ".bin", and a file chosen in the dialog need not.
        if (entry->isfile)
            sourcebox->addItem(QIcon(imagefile(QStringLiteral("edid.png"))), tr("Datei : %1").arg(entry->name));
        else
            sourcebox->addItem(QIcon(imagefile(QStringLiteral("monitor.png"))),
                               tr("Anzeige %1 : ").arg(i + 1) + entry->name);
    }
}
