#include "velquin.h"

#include "edid.h"
#include "languagefiles.h"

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
    translated = true;
    settexts();
    redecode();
}
