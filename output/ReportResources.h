#pragma once

// The layouts and fonts compiled into the program: makes the resource
// available (once) and registers the bundled font family with the font
// database, so that reports look alike on every machine.
void initReportResources();
