#pragma once

// alifba-content shape ...: shows letters and words in their joined forms.
int runShapeCommand(int argc, char** argv);
