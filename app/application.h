// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef APPLICATION_H
#define APPLICATION_H

#include "dispatcher.h"

// Start-up and the window set: the three windows, created in the order
// index, bai1, bai2, each running its creation handler once; then the event
// loop until the main window closes.
class Application
{
public:
    static int run(int argc, char **argv);

    // What the display must do for the game; before the QApplication.
    static void configureDisplay();

    // Fonts, icon, Qt's own texts in Vietnamese and what screen readers
    // say; needs a QApplication.
    static void prepare();

    static void createWindows();
    static void destroyWindows();

private:
    template<class Form>
    static void createForm(Form *&reference)
    {
        reference = new Form;
        if (Form::description.onCreate)
            Dispatcher::run([form = reference] { (form->*Form::description.onCreate)(); });
    }
};

#endif // APPLICATION_H
