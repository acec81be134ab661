#pragma once

#include "reading/window_settings.h"

class QWidget;

namespace tavrin {

// Writes one value of a reading into the control of `window` that it names
// and says whether it landed. A setting that does not fit (no such control, a
// wrong index, a control of another kind, a value of another type, no such
// picture) changes nothing and returns false.
bool ApplySetting(QWidget* window, const WindowSetting& setting);

} // namespace tavrin
