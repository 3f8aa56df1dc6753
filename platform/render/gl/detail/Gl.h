#pragma once
// The OpenGL API as the gl/ back end and the window call it. Natively: the core profile's
// declarations, linked directly against the system's GL library (Mesa and the vendor drivers
// export every entry point, so no loader is needed). In a browser: OpenGL ES 3.0, which WebGL2
// is; every call the back end makes exists there too.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
