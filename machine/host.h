// How the machine reaches the program around it: one record of callbacks,
// given to `startMachine` (machine/start.h). An unset callback does
// nothing, and an unset `isPaused` answers "not paused".
//
//   present        the screen has changed and should be shown now
//   statusChanged  the status bar's tape counter or name may have changed
//   notify         a message-table number for the user (a warning box)
//   setPause       pause or resume the machine; `isPaused` reads it back
#pragma once

struct HostCallbacks {
    void (*present)() = nullptr;
    void (*statusChanged)() = nullptr;
    void (*notify)(int number) = nullptr;
    void (*setPause)(bool on) = nullptr;
    bool (*isPaused)() = nullptr;
};

// The callbacks in use; only machine/ assigns it.
extern HostCallbacks host;

inline void hostPresent() {
    if (host.present) host.present();
}
inline void hostStatusChanged() {
    if (host.statusChanged) host.statusChanged();
}
inline void hostNotify(int number) {
    if (host.notify) host.notify(number);
}
inline void hostSetPause(bool on) {
    if (host.setPause) host.setPause(on);
}
inline bool hostIsPaused() { return host.isPaused && host.isPaused(); }
