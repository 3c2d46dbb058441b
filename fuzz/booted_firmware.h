// The real firmware booted once, at its first prompt, and put back before
// each input: the printer and the notifications go nowhere, and no tape is
// ever written back.
#pragma once

void restoreBootedFirmware();
