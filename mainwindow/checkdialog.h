#ifndef CHECKDIALOG_H
#define CHECKDIALOG_H

#include "edidcheck.h"

#include <QByteArray>
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Prüfen": what breaks the standard in the current entry, one finding a
// row with its bytes and its sentence. It stays open beside the window and
// follows the entry shown; a finding chosen (click or keyboard) asks for its
// bytes to be lit.
class checkdialog : public QDialog
{
    Q_OBJECT

public:
    explicit checkdialog(QWidget *parent);

    // source: the entry's list text; bytes: the EDID the findings are of,
    // empty for an entry without bytes.
    void setfindings(const QString &source, const QByteArray &bytes, const QList<finding> &findings);
    void retranslate();

    QTreeWidget *findingview() const { return view; }
    QLabel *summaryline() const { return summary; }
    QPushButton *closebutton() const { return closer; }

    // The hex text of `length` bytes from `offset`, "7F 00 …" beyond eight.
    static QString bytetext(const QByteArray &bytes, int offset, int length);
    // "126" for one byte, "54–71" for more.
    static QString rangetext(int offset, int length);

signals:
    void lightbytes(int offset, int length);

private:
    void fill();

    QString source;
    QByteArray bytes;
    QList<finding> findings;
    QLabel *summary = nullptr;
    QTreeWidget *view = nullptr;
    QPushButton *closer = nullptr;
};

#endif
