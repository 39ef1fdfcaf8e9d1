#ifndef FIELDEDITOR_H
#define FIELDEDITOR_H

#include "fieldtable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;

// The editors of the detail tree's values. A line that shows fields of the
// table opens, on its value, one editor per value fitting the field: a spin
// box with unit and range, a list, a check box or a text that takes only what
// the field can hold. A value the field cannot hold is refused with the
// reason while the editor stays open. The delegate owns no bytes: it reads
// the current ones when it opens and when it commits, and hands the changed
// copy on through edited(); the tree is rebuilt from the new bytes by whoever
// keeps them.
class fieldeditor : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using bytesource = std::function<QByteArray()>;

    explicit fieldeditor(bytesource bytes, QObject *parent = nullptr);

    // Becomes the delegate of the view's value column; F2, Enter and a
    // double click on a field's line open its editor, and help() follows the
    // view's current line. The view must have its model already.
    void attach(QAbstractItemView *view, int column = 1);

    // The fields the line of `index` shows, in the order of their values;
    // empty for a line that shows none.
    QList<field> fieldsof(const QModelIndex &index) const;
    // Whether the line shows fields and all their bytes are there.
    bool editable(const QModelIndex &index) const;
    // What the line's fields mean, with units and ranges, translated; a line
    // whose bytes are not all there says so. Empty for a line without fields.
    QString helpfor(const QModelIndex &index) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // The model is never written: the bytes go out through edited().
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    // New bytes with the changed values and corrected checksums; `what` names
    // the change for the undo history, offset and length are the bytes of the
    // changed fields.
    void edited(const QByteArray &bytes, const QString &what, int offset, int length);
    // A value was not taken, and why ("Erlaubt: 0 bis 4095 Pixel").
    void refused(const QString &reason);
    // The help of the view's current line (empty for a line without fields).
    void help(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The report line of a tree row in the code's English, as the table of
    // fields knows lines: name, value and byte range.
    struct englishline
    {
        bool found = false;
        QString name;
        QString value;
        int offset = -1;
        int length = 0;
    };
    englishline lineof(const QModelIndex &index) const;
    const QStringList &englishlines(const QByteArray &bytes) const;
    QList<field> fieldsof(const QModelIndex &index, const QByteArray &bytes) const;

    // Writes the editor's changed values into a copy of the current bytes.
    // Refused: the reason is shown and the editor stays. `closing`: the
    // editor goes whatever happens (focus left it).
    void commit(QWidget *box, bool closing);
    void refuse(QWidget *input, const QString &reason);
    bool viewkey(QKeyEvent *event);

    bytesource source;
    QAbstractItemView *view = nullptr;
    int valuecolumn = 1;
    // The English report of the bytes last asked about.
    mutable QByteArray reportbytes;
    mutable QStringList reportlines;
    mutable bool reportmade = false;
};

#endif
