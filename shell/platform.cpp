/*
 * Defines the one record through which the shell calls the desktop.
 */
#include "shell/platform.h"

Platform platform;
