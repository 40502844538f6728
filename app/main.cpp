// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

// The result of Application::run becomes the exit status of the process.
int main(int argc, char **argv)
{
    return Application::run(argc, argv);
}
