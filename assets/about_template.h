// The About box "zorbanexabout", as data: the version in the upper group
// with the description and the author and home lines, the licence in the
// lower one (a read-only text that scrolls: the whole licence is longer
// than the box), and OK.
#pragma once

#include "assets/dialog_templates.h"

enum AboutControl : int {
    aboutOk = 1,
    aboutVersionGroup = 700,
    aboutDescription = 702,
    aboutAuthor = 703,
    aboutLicenceGroup = 704,
    aboutLicence = 705,
};

extern const DialogTemplate aboutTemplate;
