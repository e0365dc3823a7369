#pragma once

#include "number_text.h"

namespace portcalc::regional {

// The decimal separator of the regional settings. Read as Qt's system locale
// reads them on Unix (LC_ALL, then LC_NUMERIC, then LANG), but from the
// environment as it is now, so a change while the program runs is seen; Qt
// knows the locales itself, so "de_DE.UTF-8" gives ',' even where the C
// library lacks it. '.' when nothing is set.
calc::DecimalSeparator ReadDecimalSeparator();

}  // namespace portcalc::regional
