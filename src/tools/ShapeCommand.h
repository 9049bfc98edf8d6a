#pragma once

// alifba-content shape [--letters FILE] TEXT...
// Prints, for each text, its shaped form in UTF-8, a tab and its code points in upper-case hex.
// argv[0] is the subcommand's own name ("shape"); its arguments follow. Returns the exit status.
int runShapeCommand(int argc, char** argv);
