#pragma once

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujReports();
