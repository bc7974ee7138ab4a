#pragma once

// The log-in of an administrator to a database whose firm is not yet set
// up: a notice of what the first invoice still needs, then the parameter
// window at the firm's first empty field, the banks (code list 7) when there
// are none, and the parameter window at the bank code when that is still
// missing. Nothing for a user who may not change the parameters, nor once
// everything is there. When something was saved the program ends at the
// end, as after any change of the parameters.
void PripravaFirmy();
