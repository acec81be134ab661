#pragma once

namespace tavrin {

class EntryForm;

// Gives the entry form's commands that reach beyond it their effect:
// - the reading command: once the form has accepted the entry and determined
//   the sun sign, the sign's reading is written into a new result window
//   inside the main window, the form is hidden and the reading shown;
// - About Software: the About box, modal over the form;
// - the Explore menu, of the form and of every main window, and the reading's
//   links to pages: the one explorer of the run.
void ConnectEntryForm(EntryForm& form);

} // namespace tavrin
