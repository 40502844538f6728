// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONTROLACCESSIBILITY_H
#define CONTROLACCESSIBILITY_H

class QAccessibleInterface;
class QObject;
class QString;

// Tells screen readers what the game's controls are: a label is static
// text, a picture is a graphic, and either, when it acts as one, a button
// that they can press; a window is a frame, and the program is named after
// its main window.
class ControlAccessibility
{
public:
    static void install();

private:
    static QAccessibleInterface *create(const QString &className, QObject *object);
};

#endif // CONTROLACCESSIBILITY_H
