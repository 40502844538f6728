// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include <lesson.h>

// Ends at once with success; only the includes matter here.
int main()
{
    return 0;
}
