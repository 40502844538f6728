// SPDX-License-Identifier: GPL-3.0-or-later
#include "label.h"
#include <path.h>
