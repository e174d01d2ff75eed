#include "tutorial/steps/controller.h"
