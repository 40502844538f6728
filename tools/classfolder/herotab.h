// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HEROTAB_H
#define HEROTAB_H

#include <QWidget>

class ClassFolder;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The class's hero: name, boy or girl, level, and the hero's picture from
// the folder as the game will show it.
class HeroTab : public QWidget
{
    Q_OBJECT

public:
    explicit HeroTab(QWidget *parent = nullptr);

    // Shows the hero as the game reads it; unsaved changes are dropped.
    void fill(const ClassFolder &folder, bool writable);
    // The folder's pictures changed: the hero's picture follows.
    void updatePicture(const ClassFolder &folder);
    bool hasUnsavedChanges() const;

Q_SIGNALS:
    void saveRequested(const QString &name, bool boy, int level);

private:
    void changed();
    void showPicture();

    QLineEdit *name;
    QRadioButton *boy;
    QRadioButton *girl;
    QSpinBox *level;
    QLabel *picture;
    QLabel *note;
    QLabel *warning;
    QPushButton *save;
    QImage boyPicture;
    QImage girlPicture;
    QString savedName;
    bool savedBoy = false;
    int savedLevel = 0;
    bool readable = false;
    bool writable = false;
};

#endif // HEROTAB_H
