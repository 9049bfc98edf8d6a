#pragma once
#include <string>

namespace platform {

// The folder where the game keeps what it writes for this user (stored progress, analytics, log):
// the override when one is set, else $XDG_DATA_HOME/alifba, else ~/.local/share/alifba.
// The folder is created when it does not exist yet.
std::string dataFolder();

// The user's own folder, $XDG_DATA_HOME/alifba or ~/.local/share/alifba, whatever the override; nothing
// is created. Tests check against it that they never write there.
std::string userDataFolder();

// --data-dir and the tests point the data folder elsewhere; an empty path removes the override.
// The override is used as the folder itself, without "/alifba" appended.
void setDataFolderOverride(std::string path);

} // namespace platform
