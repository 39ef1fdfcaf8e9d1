#ifndef SOURCECOMBO_H
#define SOURCECOMBO_H

#include <QComboBox>

// The combo box of the source list. Its texts start with what the entry is
// ("Anzeige 2 : ", "Datei : ") and end with the mark of unsaved changes
// ("*"), while names in between can be long: the box and its list elide them
// in the middle, so both ends always show, and each item's full text is its
// tooltip (the box's own tooltip is the current item's).
class sourcecombo : public QComboBox
{
    Q_OBJECT

public:
    explicit sourcecombo(QWidget *parent = nullptr);

    // The current item's text as the box shows it in its width.
    QString showntext() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followtexts(int first, int last);
    void followcurrent();
};

#endif
