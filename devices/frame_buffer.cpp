/*
 * Defines the single picture that drawing and screen reading share.
 */
#include "devices/frame_buffer.h"

FrameBuffer frameBuffer;
