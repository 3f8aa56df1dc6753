#pragma once
// The OpenGL API as the gl/ back end and the window call it: the core profile's declarations,
// linked directly against the system's GL library (Mesa and the vendor drivers export every
// entry point, so no loader is needed).

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
