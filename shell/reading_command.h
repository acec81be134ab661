#pragma once

namespace tavrin {

class EntryForm;

// Makes the entry form's reading command show its reading: once the form has
// accepted the entry and determined the sun sign, the sign's reading is
// written into a new result window inside the main window, the form is hidden
// and the reading shown.
void ConnectReadingCommand(EntryForm& form);

} // namespace tavrin
