// Screenshots: the machine's screen as a 560 x 432 picture, BMP
// (files/bmp.h) or PNG (files/png.h).
//
// F12 (`quickScreenshot`) saves the first free numbered name,
// zorbanex01.bmp to zorbanex99.bmp in the base folder, with the machine
// paused meanwhile, and says so in a box, except in full screen, where no
// box is shown. The menu's "Save screenshot..." (`saveScreenshotAs`) asks
// for a name (vorlane.png offered; the dialog asks before replacing a
// file) and confirms in a box; a name ending in ".png" (the default
// extension) gets a PNG, any other a BMP. Either box names
// the file under "New screenshot saved", or under "Screenshot error" when
// it could not be written; with all 99 numbers taken F12 saves nothing and
// says so.
#pragma once

void quickScreenshot();
void saveScreenshotAs();
