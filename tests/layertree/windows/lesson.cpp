// SPDX-License-Identifier: GPL-3.0-or-later
// Its own layer and those below, by name and by a climbing path, and a
// header of the system.
#include "lesson.h"
#include <label.h>
#include "../app/base/path.h"
#include <vector>
