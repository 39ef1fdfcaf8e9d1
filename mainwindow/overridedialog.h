#ifndef OVERRIDEDIALOG_H
#define OVERRIDEDIALOG_H

#include <QByteArray>
#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Als System-EDID verwenden…": makes the kernel use the EDID of a source
// entry for one display's connector, without writing the display's EEPROM,
// at once until the next reboot or for good, or resets that. The helper
// does the work; the dialog shows every step it prints.
class overridedialog : public QDialog
{
    Q_OBJECT

public:
    // source: the entry's list text; edid: the blocks it declares, checksums
    // corrected; targets and connectors: one pair per display (a connector
    // that is unknown is empty).
    overridedialog(QWidget *parent, const QString &source, const QByteArray &edid, const QStringList &targets,
                   const QStringList &connectors, bool asroot);

    QComboBox *targetbox() const { return targets; }
    QRadioButton *immediatebutton() const { return immediate; }
    QRadioButton *permanentbutton() const { return permanent; }
    QPushButton *applybutton() const { return apply; }
    QPushButton *resetbutton() const { return reset; }
    QPushButton *closebutton() const { return closer; }
    QLabel *connectorlabel() const { return connector; }
    QPlainTextEdit *outputview() const { return output; }

private slots:
    void targetchanged(int index);
    void applychosen();
    void resetchosen();

private:
    void runhelper(const QStringList &arguments, const QByteArray &input);

    QByteArray edid;
    QStringList connectors;
    bool asroot;
    QComboBox *targets = nullptr;
    QLabel *connector = nullptr;
    QRadioButton *immediate = nullptr;
    QRadioButton *permanent = nullptr;
    QPushButton *apply = nullptr;
    QPushButton *reset = nullptr;
    QPushButton *closer = nullptr;
    QPlainTextEdit *output = nullptr;
};

#endif
