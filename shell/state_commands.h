// The window's states of the machine (machine/snapshot.h): File > Save
// state... and Load state... through the file chooser (a ".zst" file), and
// a quick slot, "zorbanex-quick.zst" in the base folder: F5 saves it, F8
// loads it (keys the machine's keyboard does not use).
//
// The machine is paused while a state is chosen and saved, so the state
// is the machine as the user saw it when asking. Saving names the file in
// a box under "State saved" or under the reason it failed (a quick save
// that works shows no box in full screen, as the quick screenshot); a state that is
// refused is named in a warning box with its reason, and the machine goes
// on unchanged; a state that loads shows no box.
#pragma once

#include <string>

constexpr const char* quickStateFileName = "zorbanex-quick.zst";

void saveStateAs();
void loadStateFrom();
void quickSaveState();
void quickLoadState();

// A state given on the command line or dropped on the window; a refusal is told.
void loadStatePath(const std::string& path);

// The quick slot's path: the base folder + `quickStateFileName`.
std::string quickStatePath();
