// Against the layering: a window folder includes the app.
#include "app/ToolWindows.h"
