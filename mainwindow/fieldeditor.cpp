#include "fieldeditor.h"

#include "edid.h"
#include "fieldcodec.h"
#include "reporttexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using fields::encoding;
using fields::fielddef;

namespace {

constexpr int revisionbyte = 19;
constexpr int rateoffset = 255; // a range-limit rate goes on past 255 with its offset flag (EDID 1.4)
// The number the report shows in hexadecimal, four digits.
constexpr const char *hexadecimal = "id.productcode";

// The reason a field of a truncated block gives (fieldcodec's own words).
QString truncatedreason()
{
    return QCoreApplication::translate("fieldhelp", "Die Bytes dieses Feldes liegen nicht ganz in der EDID.");
}

// A spin box that takes what is typed without bounding it: the field's range
// is checked when the value is committed, where a value outside it is refused
// with the range in words instead of being clamped. Its own range is wide for
// that; the arrows and the keys step only within the field's range.
class numberbox : public QDoubleSpinBox
{
public:
    numberbox(double lowest, double highest, int decimals, double step, QWidget *parent)
        : QDoubleSpinBox(parent), lowest(lowest), highest(highest)
    {
        // Numbers read as the report and the range texts write them, whatever
        // the system's language: a point before the decimals, no grouping.
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        setLocale(plain);
        setDecimals(decimals);
        const double wide = 10.0 * std::max({std::fabs(lowest), std::fabs(highest), 1.0});
        setRange(-wide, wide);
        setSingleStep(step);
        setKeyboardTracking(false);
        setAccelerated(true);
    }

    // Shows and takes the number in hexadecimal with this many digits, as
    // the report shows it (the product code).
    void sethex(int digits)
    {
        hexdigits = digits;
        setDecimals(0);
        setValue(value());
    }

    // The number as typed, never rounded to the box's decimals nor bounded.
    bool typed(double &value) const
    {
        bool ok = false;
        const QString text = cleanText();
        if (hexdigits > 0) {
            value = double(text.toLongLong(&ok, 16));
            return ok;
        }
        value = locale().toDouble(text, &ok);
        return ok;
    }

    void stepBy(int steps) override
    {
        double value = 0;
        if (!typed(value))
            value = lowest;
        setValue(std::clamp(value + steps * singleStep(), lowest, highest));
        selectAll();
    }

    const double lowest;
    const double highest;
    int hexdigits = 0;

protected:
    QString textFromValue(double value) const override
    {
        if (hexdigits == 0)
            return QDoubleSpinBox::textFromValue(value);
        return QString::number(qint64(value), 16).toUpper().rightJustified(hexdigits, QLatin1Char('0'));
    }

    double valueFromText(const QString &text) const override
    {
        if (hexdigits == 0)
            return QDoubleSpinBox::valueFromText(text);
        double value = 0;
        return typed(value) ? value : lowest;
    }

    QValidator::State validate(QString &input, int &position) const override
    {
        if (hexdigits == 0)
            return QDoubleSpinBox::validate(input, position);
        // Up to twice the digits, so that a value too big is refused in words.
        static const QRegularExpression digits(QStringLiteral("[0-9A-Fa-f]*"));
        if (input.size() > 2 * hexdigits || !digits.match(input).hasMatch()
            || digits.match(input).capturedLength() != input.size())
            return QValidator::Invalid;
        return input.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;
    }

    StepEnabled stepEnabled() const override
    {
        double value = 0;
        if (!typed(value))
            return StepUpEnabled | StepDownEnabled;
        StepEnabled enabled = StepNone;
        if (value < highest)
            enabled |= StepUpEnabled;
        if (value > lowest)
            enabled |= StepDownEnabled;
        return enabled;
    }
};

// Three letters A-Z, typed in either case.
class lettersvalidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        if (input.size() > 3)
            return Invalid;
        for (const QChar c : input)
            if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
                return Invalid;
        return input.size() == 3 ? Acceptable : Intermediate;
    }
};

// The editor of one line: one input per field, in the order of the values.
class fieldbox : public QWidget
{
public:
    using QWidget::QWidget;

    QList<field> fields;
    QList<QWidget *> inputs;
    QList<QVariant> initial; // each input's value as opened
    QByteArray opened; // the bytes the values were read from
    QPersistentModelIndex row;
    QString name; // the line's name as the tree shows it
    bool done = false; // committed or cancelled: a later focus change does nothing
};

fieldbox *boxof(QObject *object)
{
    for (QObject *o = object; o; o = o->parent()) {
        if (auto *box = dynamic_cast<fieldbox *>(o))
            return box;
        if (o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            break;
    }
    return nullptr;
}

bool revision4(const QByteArray &bytes)
{
    return bytes.size() > revisionbyte && static_cast<unsigned char>(bytes[revisionbyte]) >= 4;
}

// What an input holds now, as fieldcodec::write takes it.
QVariant valueof(QWidget *input)
{
    if (auto *number = dynamic_cast<numberbox *>(input)) {
        double value = 0;
        if (number->typed(value))
            return value;
        return number->cleanText(); // refused by the write, with the range
    }
    if (auto *text = qobject_cast<QLineEdit *>(input))
        return text->text();
    if (auto *list = qobject_cast<QComboBox *>(input))
        return list->currentData();
    if (auto *flag = qobject_cast<QCheckBox *>(input))
        return flag->isChecked();
    return QVariant();
}

QWidget *makeinput(const field &f, const QByteArray &bytes, QWidget *parent)
{
    const fielddef &def = *f.def;
    const QString unit = def.unit ? QLatin1Char(' ') + QCoreApplication::translate("fieldhelp", def.unit) : QString();
    switch (def.kind) {
    case encoding::number: {
        auto *box = new numberbox(double(def.rawmin) * def.scale + def.add, double(def.rawmax) * def.scale + def.add,
                                  def.decimals, def.scale, parent);
        box->setSuffix(unit);
        if (qstrcmp(def.key, hexadecimal) == 0)
            box->sethex(4);
        return box;
    }
    case encoding::rate: {
        auto *box = new numberbox(double(def.rawmin), revision4(bytes) ? 2.0 * rateoffset : double(rateoffset), 0, 1.0,
                                  parent);
        box->setSuffix(unit);
        return box;
    }
    case encoding::chromaticity:
        return new numberbox(0.0, 1023.0 / 1024.0, 3, 1.0 / 1024.0, parent);
    case encoding::letters: {
        auto *edit = new QLineEdit(parent);
        edit->setValidator(new lettersvalidator(edit));
        return edit;
    }
    case encoding::text: {
        // No length limit of the line edit itself: it would cut a pasted text
        // silently, where the validator refuses it whole.
        auto *edit = new QLineEdit(parent);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7E]{0,13}")), edit));
        return edit;
    }
    case encoding::nibbles: {
        auto *edit = new QLineEdit(parent);
        const int digits = int(fieldcodec::read(f, bytes).toString().count(QLatin1Char('.'))) + 1;
        const QString pattern = QStringLiteral("[0-9A-Fa-f](\\.[0-9A-Fa-f]){%1}").arg(digits - 1);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
        return edit;
    }
    case encoding::choice: {
        auto *list = new QComboBox(parent);
        for (int i = 0; i < def.choicecount; ++i)
            list->addItem(QString::fromLatin1(def.choices[i].text), def.choices[i].code);
        return list;
    }
    case encoding::flag:
        return new QCheckBox(def.shows ? QString::fromLatin1(def.shows) : QString(), parent);
    }
    return nullptr;
}

void showvalue(QWidget *input, const QVariant &value)
{
    if (auto *number = dynamic_cast<numberbox *>(input)) {
        number->setValue(value.toDouble());
    } else if (auto *text = qobject_cast<QLineEdit *>(input)) {
        text->setText(value.toString());
    } else if (auto *list = qobject_cast<QComboBox *>(input)) {
        int at = list->findData(value.toInt());
        // A reserved code has no entry; it is shown as it is and stays
        // unless the user picks another.
        if (at < 0) {
            list->addItem(QStringLiteral("(%1)").arg(value.toInt()), value.toInt());
            at = list->count() - 1;
        }
        list->setCurrentIndex(at);
    } else if (auto *flag = qobject_cast<QCheckBox *>(input)) {
        flag->setChecked(value.toBool());
    }
}

// The row's place in the model read from the top, every row counted once,
// as the report's lines are.
int descendants(const QAbstractItemModel *model, const QModelIndex &row)
{
    int count = 0;
    const int rows = model->rowCount(row);
    for (int r = 0; r < rows; ++r)
        count += 1 + descendants(model, model->index(r, 0, row));
    return count;
}

int preorder(const QModelIndex &row)
{
    const QAbstractItemModel *model = row.model();
    int count = 0;
    for (QModelIndex i = row; i.isValid(); i = i.parent()) {
        const QModelIndex parent = i.parent();
        for (int r = 0; r < i.row(); ++r)
            count += 1 + descendants(model, model->index(r, 0, parent));
        if (parent.isValid())
            ++count;
    }
    return count;
}

} // namespace

fieldeditor::fieldeditor(bytesource bytes, QObject *parent)
    : QStyledItemDelegate(parent), source(std::move(bytes))
{
}

void fieldeditor::attach(QAbstractItemView *target, int column)
{
    view = target;
    valuecolumn = column;
    view->setItemDelegateForColumn(column, this);
    view->installEventFilter(this);
    if (QItemSelectionModel *selection = view->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &current) { emit help(helpfor(current)); });
}

const QStringList &fieldeditor::englishlines(const QByteArray &bytes) const
{
    if (reportmade && bytes == reportbytes)
        return reportlines;
    reportbytes = bytes;
    reportlines.clear();
    reportmade = true;
    if (bytes.isEmpty())
        return reportlines;
    // The same decoding as the tree's, in the code's English: its lines are
    // the tree's rows one for one, by the names the table of fields knows.
    const reporttexts::untranslated english;
    const edid decoder(reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    for (const QString &line : decoder.reportlines())
        if (!line.trimmed().isEmpty()) // the tree has no row for a blank line
            reportlines.append(line);
    return reportlines;
}

fieldeditor::englishline fieldeditor::lineof(const QModelIndex &index) const
{
    englishline found;
    if (!index.isValid() || !index.model())
        return found;
    const QModelIndex row = index.siblingAtColumn(0);
    const QStringList &lines = englishlines(source());
    const int at = preorder(row);
    if (at >= lines.size())
        return found;
    const QStringList parts = lines.at(at).trimmed().split(QLatin1Char('\t'));
    if (parts.size() < 2)
        return found;
    // The line must be the row's: the same bytes (a tree of other bytes
    // than the source's would otherwise edit the wrong field).
    const QString range = parts.size() > 2 ? parts.at(2) : QString();
    if (row.siblingAtColumn(2).data().toString() != range)
        return found;
    if (parts.size() > 2) {
        const qsizetype comma = range.indexOf(QLatin1Char(','));
        if (comma < 0)
            return found;
        found.offset = range.left(comma).toInt();
        found.length = range.mid(comma + 1).toInt();
    }
    found.found = true;
    found.name = parts.at(0);
    found.value = parts.at(1);
    return found;
}

QList<field> fieldeditor::fieldsof(const QModelIndex &index, const QByteArray &bytes) const
{
    const englishline line = lineof(index);
    if (!line.found)
        return {};
    QList<field> shown;
    for (const field &f : fieldtable::online(fieldtable::fields(bytes), line.name, line.offset, line.length)) {
        // A line of several flags that names the set one stands for that one.
        if (f.def->shows && line.value != QLatin1String(f.def->shows))
            continue;
        shown.append(f);
    }
    return shown;
}

QList<field> fieldeditor::fieldsof(const QModelIndex &index) const
{
    return fieldsof(index, source());
}

bool fieldeditor::editable(const QModelIndex &index) const
{
    const QByteArray bytes = source();
    const QList<field> shown = fieldsof(index, bytes);
    return !shown.isEmpty() && std::all_of(shown.cbegin(), shown.cend(), [&bytes](const field &f) {
        return fieldcodec::editable(f, bytes);
    });
}

QString fieldeditor::helpfor(const QModelIndex &index) const
{
    const QByteArray bytes = source();
    QStringList texts;
    bool whole = true;
    for (const field &f : fieldsof(index, bytes)) {
        const QString text = fieldcodec::helptext(*f.def);
        if (!texts.contains(text))
            texts.append(text);
        whole = whole && fieldcodec::editable(f, bytes);
    }
    if (!texts.isEmpty() && !whole)
        texts.append(truncatedreason());
    return texts.join(QLatin1Char(' '));
}

QWidget *fieldeditor::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QByteArray bytes = source();
    const QList<field> shown = fieldsof(index, bytes);
    if (shown.isEmpty())
        return nullptr;
    for (const field &f : shown) {
        if (!fieldcodec::editable(f, bytes)) {
            emit const_cast<fieldeditor *>(this)->refused(truncatedreason());
            return nullptr;
        }
    }
    auto *box = new fieldbox(parent);
    box->fields = shown;
    box->row = index;
    box->name = index.siblingAtColumn(0).data().toString();
    box->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (const field &f : shown) {
        QWidget *input = makeinput(f, bytes, box);
        input->setToolTip(fieldcodec::helptext(*f.def));
        input->installEventFilter(const_cast<fieldeditor *>(this));
        layout->addWidget(input);
        box->inputs.append(input);
    }
    layout->addStretch(1);
    box->setToolTip(helpfor(index));
    box->setFocusProxy(box->inputs.first());
    return box;
}

void fieldeditor::setEditorData(QWidget *editor, const QModelIndex &) const
{
    auto *box = dynamic_cast<fieldbox *>(editor);
    if (!box)
        return;
    const QByteArray bytes = source();
    box->opened = bytes;
    box->initial.clear();
    for (qsizetype i = 0; i < box->inputs.size(); ++i) {
        showvalue(box->inputs.at(i), fieldcodec::read(box->fields.at(i), bytes));
        box->initial.append(valueof(box->inputs.at(i)));
    }
    if (auto *number = dynamic_cast<numberbox *>(box->inputs.first()))
        number->selectAll();
    else if (auto *text = qobject_cast<QLineEdit *>(box->inputs.first()))
        text->selectAll();
}

void fieldeditor::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
}

void fieldeditor::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // A short value gets an editor as wide as its inputs need; the space to
    // the right of the value column is free.
    const QSize hint = editor->sizeHint();
    editor->setGeometry(option.rect.x(), option.rect.y(), std::max(option.rect.width(), hint.width()),
                        std::max(option.rect.height(), hint.height()));
}

void fieldeditor::refuse(QWidget *input, const QString &reason)
{
    input->setFocus();
    if (auto *number = dynamic_cast<numberbox *>(input))
        number->selectAll();
    else if (auto *text = qobject_cast<QLineEdit *>(input))
        text->selectAll();
    QToolTip::showText(input->mapToGlobal(QPoint(0, input->height())), reason, input);
    emit refused(reason);
}

void fieldeditor::commit(QWidget *editor, bool closing)
{
    auto *box = static_cast<fieldbox *>(editor);
    if (box->done)
        return;
    const QByteArray before = source();
    // A tree shown anew (another entry, new bytes) closes the editor on the
    // way: its values belong to bytes that are gone and must not reach others.
    if (!box->row.isValid() || before != box->opened) {
        box->done = true;
        emit closeEditor(box, QAbstractItemDelegate::RevertModelCache);
        return;
    }
    QByteArray bytes = before;
    int first = -1;
    int last = -1;
    for (qsizetype i = 0; i < box->inputs.size(); ++i) {
        QWidget *input = box->inputs.at(i);
        const QVariant value = valueof(input);
        // An untouched value is not written again: it may be one the field
        // cannot take (a reserved code, a name padded other than the standard asks).
        if (value == box->initial.at(i))
            continue;
        const field &f = box->fields.at(i);
        const fieldcodec::outcome result = fieldcodec::write(f, bytes, value);
        if (!result.ok) {
            QString reason = result.reason;
            const fielddef &def = *f.def;
            auto *number = dynamic_cast<numberbox *>(input);
            const double v = value.toDouble();
            // A value within the range that is not on the field's steps.
            if (def.kind == encoding::number && def.scale != 1.0 && number && v >= number->lowest
                && v <= number->highest)
                reason = tr("%1 in Schritten von %2").arg(reason, QString::number(def.scale, 'f', def.decimals));
            // The range as the box shows its numbers.
            if (number && number->hexdigits > 0)
                reason = tr("Erlaubt: %1 bis %2 (hexadezimal)")
                             .arg(QString::number(qint64(number->lowest), 16).toUpper().rightJustified(number->hexdigits, QLatin1Char('0')),
                                  QString::number(qint64(number->highest), 16).toUpper());
            if (closing) {
                box->done = true;
                emit refused(reason);
                emit closeEditor(box, QAbstractItemDelegate::RevertModelCache);
            } else {
                refuse(input, reason);
            }
            return;
        }
        first = first < 0 ? f.first() : std::min(first, f.first());
        last = std::max(last, f.last());
    }
    box->done = true;
    const QString what = tr("%1 ändern").arg(box->name);
    emit closeEditor(box, QAbstractItemDelegate::NoHint);
    if (bytes != before)
        emit edited(bytes, what, first, last - first + 1);
}

bool fieldeditor::viewkey(QKeyEvent *event)
{
    const int key = event->key();
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter && key != Qt::Key_F2)
        return false;
    if (boxof(QApplication::focusWidget()))
        return false; // an editor is open already
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return false;
    const QModelIndex value = current.siblingAtColumn(valuecolumn);
    const QByteArray bytes = source();
    const QList<field> shown = fieldsof(value, bytes);
    if (shown.isEmpty())
        return false;
    if (value != current)
        view->setCurrentIndex(value);
    // createEditor says why a field of a truncated block does not open.
    view->edit(value);
    return true;
}

bool fieldeditor::eventFilter(QObject *watched, QEvent *event)
{
    if (view && watched == view) {
        if (event->type() == QEvent::KeyPress)
            return viewkey(static_cast<QKeyEvent *>(event));
        return false;
    }
    fieldbox *box = boxof(watched);
    if (!box)
        return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            commit(box, false);
            return true;
        case Qt::Key_Escape:
            box->done = true;
            emit closeEditor(box, QAbstractItemDelegate::RevertModelCache);
            return true;
        default:
            // Tab moves between the values of a line; everything else is the input's.
            return false;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // A list's popup, or a move between the line's own values, keeps the editor.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            return false;
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == box)
                return false;
        commit(box, true);
        return false;
    }
    return false;
}
