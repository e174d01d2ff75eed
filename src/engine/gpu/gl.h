/// OpenGL ES 3, for the source files that draw. Public headers stay free of it.
#pragma once

#include <GLES3/gl3.h>  // IWYU pragma: export
