/*
 * Draws a combo box whose long texts are cut in the middle and keeps the full text, plus an
 * optional note per item, in tooltips. Model signals lead to followtexts, which rebuilds the
 * tooltips of the changed rows; followcurrent then copies the current row's tooltip to the closed
 * box. Painting only shortens what is drawn, so currentText() stays whole.
 */
#include "sourcecombo.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

sourcecombo::sourcecombo(QWidget *parent)
    : QComboBox(parent)
{
    view()->setTextElideMode(Qt::ElideMiddle);
    // Items are added and renamed in many places ("*" after an adjustment,
    // new texts after a language switch): the model tells of every one.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { followtexts(first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topleft, const QModelIndex &bottomright, const QList<int> &roles) {
                // An empty role list means that any role may have changed. A change of the tooltip
                // role alone is ignored, so the write in followtexts does not call it again.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)
                    || roles.contains(noterole))
                    followtexts(topleft.row(), bottomright.row());
            });
    connect(model(), &QAbstractItemModel::modelReset, this, &sourcecombo::followcurrent);
    connect(this, &QComboBox::currentIndexChanged, this, &sourcecombo::followcurrent);
}

QString sourcecombo::showntext() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int room = field.width();
    // The icon shares the edit field with the text: a field 200 wide with a 16 wide icon leaves
    // 180.
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, std::max(room, 0));
}

void sourcecombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = showntext();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void sourcecombo::setitemnote(int row, const QString &note)
{
    // Storing the note raises dataChanged with noterole, which rebuilds the tooltip; an empty note
    // is stored as an invalid value and reads back as an empty string.
    setItemData(row, note.isEmpty() ? QVariant() : QVariant(note), noterole);
}

QString sourcecombo::itemnote(int row) const
{
    return itemData(row, noterole).toString();
}

void sourcecombo::followtexts(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QString note = itemnote(row);
        const QString text = note.isEmpty() ? itemText(row) : itemText(row) + QLatin1Char('\n') + note;
        // Setting the tooltip changes the item again; only a new text goes on.
        if (itemData(row, Qt::ToolTipRole).toString() != text)
            setItemData(row, text, Qt::ToolTipRole);
    }
    // The current row's tooltip may have changed without any change of index.
    followcurrent();
}

void sourcecombo::followcurrent()
{
    const int row = currentIndex();
    setToolTip(row < 0 ? QString() : itemData(row, Qt::ToolTipRole).toString());
}
