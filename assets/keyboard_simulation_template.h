// The keyboard simulation "zorbanexkeybsimulation", as data: the text
// file (path box and Browse), the explanation, the two refresh choices and
// the three buttons: the clipboard (4), the file (1, the default) and
// Quit (2).
#pragma once

#include "assets/dialog_templates.h"

enum KeyboardSimulationControl : int {
    simulationWithFile = 1,
    simulationQuit = 2,
    simulationWithClipboard = 4,
    simulationFileGroup = 750,
    simulationBrowse = 751,
    simulationPath = 752,
    simulationExplanation = 753,
    simulationEveryKey = 754,
    simulationEveryLine = 755,
};

extern const DialogTemplate keyboardSimulationTemplate;
