#ifndef TIMINGDIALOG_H
#define TIMINGDIALOG_H

#include "timingdescriptor.h"
#include "videotiming.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Builds one detailed timing: from a size, a rate and a method (the VESA
// formulas, the DMT list, a CTA-861 video format) or by hand, field by
// field. The timing is shown in full while the inputs change; what an
// 18-byte detailed timing descriptor cannot hold is refused with the reason,
// and only a timing it holds can be taken.
class timingdialog : public QDialog
{
    Q_OBJECT

public:
    // The order of the method list.
    enum method { cvt, cvtrb1, cvtrb2, cvtrb3, gtf, dmt, vic, byhand };
    // The rows of the result, each with a horizontal and a vertical value.
    enum row { addressable, frontporch, sync, backporch, blanking, total, polarity, rows };

    explicit timingdialog(QWidget *parent = nullptr);

    // Runs the dialog modally through the runner (exec() unless a test set
    // another); answers the dialog's result.
    int run();
    using runnerfunction = std::function<int(timingdialog &dialog)>;
    // An empty function restores exec().
    static void setrunner(runnerfunction runner);

    // The timing of the inputs as they are now, if they give one.
    std::optional<videotiming> timing() const { return current; }
    // The 18-byte descriptor of the timing taken (accept()); empty before,
    // after a cancel, and while the timing is refused.
    QByteArray descriptor() const { return taken; }
    // Why the current inputs give no descriptor; empty when they do.
    QString refusal() const { return why; }

    void retranslate();

    // The inputs and the result, for the tests and for those who preset them.
    QComboBox *methodbox() const { return methods; }
    QSpinBox *widthbox() const { return width; }
    QSpinBox *heightbox() const { return height; }
    QDoubleSpinBox *ratebox() const { return rate; }
    QCheckBox *interlacebox() const { return interlace; }
    QCheckBox *optimisedbox() const { return optimised; }
    QSpinBox *rb3hblankbox() const { return rb3hblank; }
    QCheckBox *earlyvsyncbox() const { return earlyvsync; }
    QCheckBox *secondarybox() const { return secondary; }
    QDoubleSpinBox *curvebox(int parameter) const { return curve[parameter]; } // C, M, K, J
    QCheckBox *dmtbyidbox() const { return dmtbyid; }
    QSpinBox *dmtidbox() const { return dmtid; }
    QSpinBox *vicbox() const { return viccode; }
    QDoubleSpinBox *clockbox() const { return clock; }
    // By hand: blanking, front porch and sync, horizontal (0) and vertical (1).
    QSpinBox *blankingbox(int vertical) const { return handblank[vertical]; }
    QSpinBox *frontporchbox(int vertical) const { return handfront[vertical]; }
    QSpinBox *syncbox(int vertical) const { return handsync[vertical]; }
    QCheckBox *positivebox(int vertical) const { return handpositive[vertical]; }
    QLabel *titleline() const { return title; }
    QLabel *clockline() const { return clockvalue; }
    QLabel *storedline() const { return storedvalue; }
    QLabel *shown(row which, int vertical) const { return values[which][vertical]; }
    QLabel *scanline() const { return scanvalue; }
    QLabel *linerateline() const { return linevalue; }
    QLabel *framerateline() const { return framevalue; }
    QLabel *refusalline() const { return refusaltext; }
    QPushButton *takebutton() const;

    // A clock in MHz as the dialog shows it: at least two decimals, up to six.
    static QString megahertz(qint64 hertz);

public slots:
    void accept() override;

private:
    void update();
    void showmethod();
    // The timing of the chosen method; nothing with the reason in `reason`.
    std::optional<videotiming> compute(QString &heading, QString &reason) const;
    std::optional<videotiming> handmade(QString &reason) const;
    void showtiming(const QString &heading);

    // The form's labels and the result's names with their German source
    // texts, set again at each retranslation.
    struct namedlabel
    {
        QLabel *label;
        const char *text;
    };
    QList<namedlabel> labeltexts;

    std::optional<videotiming> current;
    QByteArray encoded; // the descriptor of `current`, when it has one
    QByteArray taken;
    QString why;

    QFormLayout *form = nullptr;
    QComboBox *methods = nullptr;
    QSpinBox *width = nullptr;
    QSpinBox *height = nullptr;
    QDoubleSpinBox *rate = nullptr;
    QCheckBox *interlace = nullptr;
    QCheckBox *optimised = nullptr;
    QSpinBox *rb3hblank = nullptr;
    QCheckBox *earlyvsync = nullptr;
    QCheckBox *secondary = nullptr;
    QDoubleSpinBox *curve[4] = {};
    QCheckBox *dmtbyid = nullptr;
    QSpinBox *dmtid = nullptr;
    QSpinBox *viccode = nullptr;
    QLabel *vicname = nullptr;
    QDoubleSpinBox *clock = nullptr;
    QSpinBox *handblank[2] = {};
    QSpinBox *handfront[2] = {};
    QSpinBox *handsync[2] = {};
    QCheckBox *handpositive[2] = {};

    QGroupBox *resultgroup = nullptr;
    QLabel *title = nullptr;
    QLabel *clockname = nullptr;
    QLabel *clockvalue = nullptr;
    QLabel *storedname = nullptr;
    QLabel *storedvalue = nullptr;
    QLabel *columnnames[2] = {};
    QLabel *rownames[rows] = {};
    QLabel *values[rows][2] = {};
    QLabel *scanname = nullptr;
    QLabel *scanvalue = nullptr;
    QLabel *linename = nullptr;
    QLabel *linevalue = nullptr;
    QLabel *framename = nullptr;
    QLabel *framevalue = nullptr;
    QLabel *refusaltext = nullptr;
    QDialogButtonBox *buttons = nullptr;
};

#endif
