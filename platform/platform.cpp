/*
 * Defines the one shared platform record, which starts with inert defaults.
 */
#include "platform/platform.h"

Platform platform;
