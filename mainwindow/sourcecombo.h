#ifndef SOURCECOMBO_H
#define SOURCECOMBO_H

#include <QComboBox>

// The combo box of the source list. Its texts start with what the entry is
// ("Anzeige 2 : ", "Datei : ") and end with the mark of unsaved changes
// ("*"), while names in between can be long: the box and its list elide them
// in the middle, so both ends always show, and each item's full text is its
// tooltip (the box's own tooltip is the current item's). An entry that needs
// explaining (a display that could not be read, the system's EDID of one)
// carries a note, which its tooltip shows below the text.
class sourcecombo : public QComboBox
{
    Q_OBJECT

public:
    explicit sourcecombo(QWidget *parent = nullptr);

    // The current item's text as the box shows it in its width.
    QString showntext() const;
    // An empty note removes it.
    void setitemnote(int row, const QString &note);
    QString itemnote(int row) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int noterole = Qt::UserRole + 1;

    void followtexts(int first, int last);
    void followcurrent();
};

#endif
